// The lava titan's parts: how each waits, floats or stands pinned, how hits reach it, and its end. Their attacks are
// in attacks.cpp.
#include "bosses/lava_titan/lava_titan.h"

#include "art/bosses/lava_titan.h"
#include "art/enemies/shots.h"
#include "art/pyxa/poses.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/platforms/falling_platform.h"
#include "rivals/zizu/ally.h"
#include "rivals/zizu/beam.h"
#include "stage/arena/arena.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// Every part of the titan is rooted in the lava: no gravity, no push, and the lava is its own.
void rootInPlace(class_attackable& self, Sprite look) {
    SetEnemySprites(self, {.resting = look, .mask = look, .running = look, .jumping = look, .hit = look, .ko = {look}});
    self.hazardImmune = self.deadOverride = true;
    setGravity(self, 0);
    setWeight(self, 0);
    self.moveScript = self.actionScript = self.attackScript = {};
}

// A part that only passes its hits on to the boss behind it: no bar, and nothing that moves or stuns it.
void makeRelay(class_enemy& self, Sprite look) {
    rootInPlace(self, look);
    setHealth(self, 60);
    self.damageTaken = 1;
    destroy(self.hpBar);
    self.walkSpeed = 0;
    self.maxStunTime = self.breakResist = 0;
    self.animSpeed = 0;
}

// Its bar stands at the bottom of the screen while its arena is on.
void showTitanBar(class_attackable& self, Real initDelay) {
    self.hpBar->maxInitDelay = initDelay;
    self.hpBar->invisOverride = false;
}

// What a relay has taken since its last frame, which it is whole again from.
Real takeBackDamage(class_attackable& self) {
    const Real taken = self.maxHP - self.HP;
    self.HP = self.maxHP;
    return taken;
}

// --- The shoulder ---

// Pyxa at her start: her feet on the rail.
void setDownOnRail(oPlayer& pyxa, Real x, Real railY) {
    pyxa.x = x;
    pyxa.y = railY - (pyxa.box().bottom + 1 - pyxa.y);
}

void drawLavaBack() {
    for (oLavaWave& wave : each<oLavaWave>()) {
        wave.active = wave.contract = false;
        wave.scaleX = wave.startScale;
    }
}

void placeOrb(const oLavaTitan_shoulder& self, Real x, Real y) {
    constexpr int inFront = 100;
    spawn<oLavaTitan_shoulderOrb>(x, y, self.depth - inFront);
}

// One orb in each column, on a rail of its own choosing; in the last, a second one on another rail once the
// shoulder is down to two fifths.
void scatterOrbs(const oLavaTitan_shoulder& self) {
    const LavaShoulderCourse& course = self.course;
    for (int column = 0; column < 3; ++column) {
        const int rail = randomInt(0, 2);
        if (column == 2 && self.HP <= 0.4 * self.maxHP) {
            int other = randomInt(0, 2);
            while (other == rail) other = randomInt(0, 2);
            placeOrb(self, course.railX[column], course.railY[other]);
        }
        placeOrb(self, course.railX[column], course.railY[rail]);
    }
}

// A hit throws her back and starts her over: the beam carries her to the start, and the lava is drawn back.
void throwBack(oPlayer& pyxa) {
    constexpr Real back = -3, up = -5, frames = 15, least = 12, rezGain = 5, stop = 20;
    PlayerAttackReset(pyxa);
    PlayerDashReset(pyxa);
    PlayerFreeze();
    pyxa.grav = 0;
    pyxa.velX = back;
    pyxa.velY = up;
    pyxa.windIgnoreFrames = frames;
    pyxa.grindBoostFrames = pyxa.grindBoostSpeed = 0;
    pyxa.noControlFrames = frames;
    pyxa.dashCD = pyxa.maxDashCD;
    atLeast(pyxa.recoveryFrames, least);
    pyxa.rezPercent += rezGain;
    pyxa.hitstopIgnore = false;
    raiseHitstop(stop);
}

void reactToHit(oLavaTitan_shoulder& self) {
    constexpr Real spell = 45;
    self.hitThisFrame = false;
    playSound(snPunchBreak);
    self.iFrames = spell;
    scatterOrbs(self);
    drawLavaBack();
    startAction(self, LVA_ACT_ShoulderReset);
    self.actionFrames = 0;
    if (oPlayer* pyxa = first<oPlayer>()) throwBack(*pyxa);
}

// It readies its beam only while it is out of her sight, and twice as fast once it is down to two fifths.
void coolDownOutOfView(oLavaTitan_shoulder& self) {
    if (objectOnscreen(self)) return;
    const int rate = self.HP < 0.4 * self.maxHP ? 2 : 1;
    self.attackCD = max(self.attackCD - rate, 0);
}

void pin(oLavaTitan_shoulder& self) {
    self.facingDir = 1;
    self.grav = 0;
    self.velX = self.velY = self.addlX = self.addlY = self.knockbackX = self.knockbackY = 0;
    self.x = self.xStart;
    self.y = self.yStart;
    self.animFrame = self.HP < self.maxHP / 2 ? 1 : 0;
}

void knockOut(oLavaTitan_shoulder& self) {
    for (oLavaWave& wave : each<oLavaWave>()) wave.active = false;
    self.hitThisFrame = false;
    if (oPlayer* pyxa = first<oPlayer>()) {
        PlayerDashReset(*pyxa);
        PlayerAttackReset(*pyxa);
        PlayerFreeze();
    }
    if (playKOSequence(self)) destroy(self);
}

// --- The hand and the head ---

// Once the head is beaten its platforms hold, and those that had fallen come back at once.
void steadyPlatforms() {
    constexpr Real never = 599'999'940;
    for (oFallingPlat& platform : each<oFallingPlat>()) {
        platform.startTime = never;
        platform.respawnTimer = min(platform.respawnTimer, 1);
    }
}

}  // namespace

// --- The shoulder ---

oLavaTitan_shoulder::oLavaTitan_shoulder() { sprite = sLavaTitan_shoulder; }

void oLavaTitan_shoulder::create() {
    class_enemy::create();
    BossInit(*this);
    rootInPlace(*this, sLavaTitan_shoulder);
    setHealth(*this, 120);
    setAttackCooldown(*this, 150);
    damageTaken = 1;
    breakResist = baseResist = 0;
    armKOSequence(*this, 300, false);
    boomScript = {};
    phase = BOSS_PHASE_PINCH;
    aggroRange = 7680;
    state = ENEMY_STATE_FREE;
    offscreenOverride = deactiveOverride = true;
    animSpeed = 0;
    showTitanBar(*this, hpBar->maxInitDelay);
    useCourse(*this, course);
}

void useCourse(oLavaTitan_shoulder& self, const LavaShoulderCourse& course) {
    self.course = course;
    static_cast<ArenaBox&>(self) = course.box;
}

// It waits for its arena once; from then on it runs wherever the camera is, since it strikes only from out of view.
void oLavaTitan_shoulder::step() {
    if (enemyFreezeCheck(*this)) return;
    if (!bossArenaActive) {
        if (!inActiveArena(*this)) return;
        restFrames = 0;
        offscreenOverride = bossArenaActive = deactiveOverride = true;
        return;
    }
    deactiveOverride = true;
    runIFrames(*this);
    if (HP <= 0) return knockOut(*this);

    if (hitThisFrame) {
        reactToHit(*this);
    } else if (state == ENEMY_STATE_FREE) {
        LavaTitanAttackCheck_Shoulder(*this);
    }
    coolDownOutOfView(*this);
    pin(*this);
    EnemyStep(*this);
    facingDir = 1;
    scaleX = 1;
    deactiveOverride = true;
}

REGISTER_KIND(oLavaTitan_shoulder, {.shownAs = "Lava Titan"});

void LVA_ACT_ShoulderReset(oLavaTitan_shoulder& self) {
    constexpr Real knockedBack = 15, vanish = 45, arrive = 60, reappear = 90, endFrame = 120, inset = 32;
    constexpr int behind = 10;
    const Real f = self.actionFrames;
    oPlayer* found = first<oPlayer>();
    if (!found) return;
    oPlayer& pyxa = *found;

    if (f == 0) {
        pyxa.windIgnoreFrames = pyxa.gravTimer = pyxa.recoveryFrames = pyxa.noControlFrames = endFrame;
        pyxa.grav = 0;
        startGimmick(pyxa, PlayerGimmick_GenericNoControl);
        pyxa.sprite = pyxa.gimmickSprite = pyxa.rezPercent >= 100 ? player_anim_jumpMAX : player_anim_jump_spin;
        pyxa.face(1);
    }
    if (f == knockedBack) PlayerFreeze();
    if (f >= vanish) {
        pyxa.grav = 0;
        PlayerFreeze();
    }
    if (f == vanish) {
        playSound(snBoost);
        pyxa.opacity = 0;
        createTeleportLaser(pyxa, pyxa.x, pyxa.y, sTeleportBeam).duration /= 2;
    }
    if (f == arrive) setDownOnRail(pyxa, self.arenaLeft + inset, self.course.railY[randomInt(0, 2)]);
    if (f == reappear) {
        playSound(snBoost);
        spawn<oZizuLaserKO>(pyxa.x, pyxa.y, pyxa.depth + behind).duration /= 2;
        pyxa.opacity = 1;
    }
    if (f >= endFrame) {
        endAction(self);
        pyxa.gravTimer = 0;
        pyxa.recoveryFrames = 5;
        endGimmick(pyxa);
        pyxa.noControlFrames = 0;
        pyxa.grav = pyxa.baseGrav;
    }
}
NAME_SCRIPT(LVA_ACT_ShoulderReset);

// --- Its orbs and their walls ---

oLavaTitan_shoulderOrb::oLavaTitan_shoulderOrb() { sprite = sLavaTitanOrb; }

void oLavaTitan_shoulderOrb::create() {
    constexpr Real wallHeight = 8;
    constexpr int behind = 10;
    class_enemy::create();
    setHealth(*this, 20);
    breakResist = baseResist = 0.21;
    maxStunTime = 60;
    destroy(hpBar);
    // Awake wherever the camera is, since its arena waits for it.
    ignoreCollision = hazardImmune = deactiveOverride = true;
    setGravity(*this, 0);
    countsToScore = true;
    if (!touching<oLavaTitan_shoulderShield>(*this)) {
        spawn<oLavaTitan_shoulderShield>(x, y, depth + behind).scaleY = wallHeight;
    }
}

// It never moves or attacks: it only waits to burst.
void oLavaTitan_shoulderOrb::step() {
    constexpr Real kbX = -10, kbY = -4, fullMeter = 100;
    if (enemyFreezeCheck(*this)) return;
    if (breakPercent < fullMeter && stunTime <= 0 && state != ENEMY_STATE_DEAD && HP > 0) return;

    const Ref<oLavaTitan_shoulderShield> wall = touching<oLavaTitan_shoulderShield>(*this);
    EnemyState_Hit(*this, maxHP, kbX, kbY);
    EnemyState_Dead(*this, kbX, kbY);
    destroy(*this);
    if (wall && !touching<oLavaTitan_shoulderOrb>(*wall)) wall->solid = false;
}

REGISTER_KIND(oLavaTitan_shoulderOrb);

oLavaTitan_shoulderShield::oLavaTitan_shoulderShield() { sprite = sLavaTitanShield; }

void oLavaTitan_shoulderShield::create() {
    class_enemy::create();
    setHealth(*this, 250);
    destroy(hpBar);
    damageTaken = 0;
    intangible = deactiveOverride = hazardImmune = true;
    breakResist = baseResist = maxStunTime = 0;
    setWeight(*this, 0);
    setGravity(*this, 0);
    countsToScore = false;
    solid = true;
}

void oLavaTitan_shoulderShield::step() {
    if (gameIsPaused()) return;
    if (!touching<oLavaTitan_shoulderOrb>(*this)) return destroy(*this);
    HP = maxHP;
    visible = true;
}

void oLavaTitan_shoulderShield::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

REGISTER_KIND(oLavaTitan_shoulderShield);

// --- The hand ---

oLavaTitan_hand::oLavaTitan_hand() { sprite = sLavaTitan_hand; }

void oLavaTitan_hand::create() {
    class_enemy::create();
    BossInit(*this);
    rootInPlace(*this, sLavaTitan_hand);
    name = "Lava boss";
    description = "placeholder";
    setHealth(*this, 180);
    setAttackCooldown(*this, 120);
    damageTaken = 0;
    intangible = eSolid = ignoreCollision = true;
    breakResist = baseResist = maxStunTime = 0;
    armKOSequence(*this, 180, false);
    boomScript = {};
    aggroRange = 3200;
    walkSpeed = 0;
    setArmor(*this, 10);
    showTitanBar(*this, 30);
    setEnemyArenaCoords(*this, 1296, 2512, 1872, 2048, 1440, 1808);

    claws = {spawn<oLavaTitan_claw>(x, y, depth), spawn<oLavaTitan_claw2>(x, y, depth),
             spawn<oLavaTitan_claw3>(x, y, depth)};
    for (const Ref<oLavaTitan_claw>& claw : claws) claw->hand = *this;
}

void oLavaTitan_hand::step() {
    constexpr Real floatPeriod = 90, floatDistance = 64;
    if (enemyFreezeCheck(*this) || !inActiveArena(*this)) return;
    ignoreCollision = intangible = true;
    grav = baseGrav = 0;
    velX = velY = 0;
    showFlashing = false;
    solid = !touching<oPlayer>(*this);  // she is never shut inside it

    countDown(shakeFrames);
    if (state == ENEMY_STATE_FREE) {
        ObjectFloat(*this, floatPeriod, floatDistance);
        LavaTitanAttackCheck_Hand(*this);
    }
    facingDir = 1;
    EnemyStep(*this);
    facingDir = 1;
    scaleX = 1;
    if (HP <= 0 && playKOWhereItStands(*this)) destroy(*this);
}

Real oLavaTitan_hand::tremor() const {
    constexpr Real reach = 4;
    if (shakeFrames <= 0) return 0;
    return toInt(shakeFrames) % 2 == 0 ? reach : -reach;
}

void oLavaTitan_hand::draw() {
    const ScopedValue shaken(x, x + tremor());
    class_enemy::draw();
}

REGISTER_KIND(oLavaTitan_hand, {.shownAs = "Lava Titan's hand"});

oLavaTitan_claw::oLavaTitan_claw() { sprite = sLavaTitan_claw; }
oLavaTitan_claw2::oLavaTitan_claw2() {
    sprite = sLavaTitan_claw2;
    clawXOffset = -700;
    clawYOffset = -96;
}
oLavaTitan_claw3::oLavaTitan_claw3() {
    sprite = sLavaTitan_claw3;
    clawXOffset = -700;
    clawYOffset = 96;
}

void oLavaTitan_claw::create() {
    class_enemy::create();
    makeRelay(*this, sprite);
    lastDamageTaken = totalDamageTaken = 0;
}

Real oLavaTitan_claw::tipX() const { return x + clawXOffset; }
Real oLavaTitan_claw::tipY() const { return y + clawYOffset; }

// Each claw holds a third of the hand's health: what it takes beyond its share is lost, so that the third claw to
// break ends the hand exactly.
void oLavaTitan_claw::step() {
    if (!hand) return destroy(*this);
    if (enemyFreezeCheck(*this)) return;
    x = hand->x;
    y = hand->y;
    // The blow that breaks it may take it far below nothing: it is broken once its share has gone to the hand.
    if (broken()) {
        intangible = true;
        HP = 0;
        animFrame = 1;
        return;
    }

    facingDir = 1;
    if (hitThisFrame) {
        lastDamageTaken = takeBackDamage(*this);
        if (totalDamageTaken + lastDamageTaken >= share) {
            lastDamageTaken = share - totalDamageTaken;
            intangible = true;
            HP = 0;
        }
        totalDamageTaken += lastDamageTaken;
        hand->HP -= lastDamageTaken;
        hitThisFrame = false;
    }
    if (state != ENEMY_STATE_HIT) shakeFramesX = shakeFramesY = 0;
    EnemyStep(*this);
}

void oLavaTitan_claw::draw() {
    const ScopedValue shaken(x, x + (hand ? hand->tremor() : Real(0)));
    class_enemy::draw();
}

REGISTER_KIND(oLavaTitan_claw);
REGISTER_KIND(oLavaTitan_claw2);
REGISTER_KIND(oLavaTitan_claw3);

// --- The head ---

oLavaTitan_head::oLavaTitan_head() { sprite = sLavaTitan_head; }

void oLavaTitan_head::create() {
    constexpr int coreInFront = 10;
    class_enemy::create();
    BossInit(*this);
    rootInPlace(*this, sLavaTitan_head);
    name = "Lava boss";
    description = "placeholder";
    setHealth(*this, 400);
    setAttackCooldown(*this, 60);
    damageTaken = 0;
    intangible = ignoreCollision = true;
    eSolid = showFlashing = false;
    breakResist = baseResist = maxStunTime = 0;
    armKOSequence(*this, 300, true);
    boomScript = {};
    aggroRange = 3200;
    setArmor(*this, 10);
    showTitanBar(*this, 30);
    setEnemyArenaCoords(*this, 6416, 7664, 7040, 1264, 736, 1008);

    core = spawn<oLavaTitan_core>(x, y, depth - coreInFront);
    core->head = *this;
}

// It takes the player's place every frame, for its eyes and its shots, and gives Zizu her orders.
void oLavaTitan_head::step() {
    if (playIsHalted() || !any<oPlayer>() || !inActiveArena(*this)) return;
    notePlayer(*this);

    if (HP <= 0) {
        if (boomTimer > 0) steadyPlatforms();
        if (playKOWhereItStands(*this)) destroy(*this);
        return;
    }

    orderZizuAllies(hitThisFrame);
    hitThisFrame = false;
    if (state == ENEMY_STATE_HIT) {
        state = ENEMY_STATE_FREE;
        attackCD = maxAttackCD;
        stunTime = 0;
    }
    if (state == ENEMY_STATE_FREE) LavaTitanAttackCheck_Head(*this);
    facingDir = 1;
    EnemyStep(*this);
    facingDir = 1;
    scaleX = 1;
    velX = velY = 0;
}

// In the world, always: the KO's close-up, drawn over the screen, leaves it out.
void oLavaTitan_head::draw() {
    guiDraw = false;
    class_enemy::draw();
}

void oLavaTitan_head::cleanUp() {
    class_enemy::cleanUp();
    destroy(core);
}

REGISTER_KIND(oLavaTitan_head, {.shownAs = "Lava Titan's head"});

oLavaTitan_core::oLavaTitan_core() { sprite = sLavaTitan_core; }

void oLavaTitan_core::create() {
    class_enemy::create();
    makeRelay(*this, sLavaTitan_core);
    showFlashing = ignoreCollision = true;
    lastDamageTaken = totalDamageTaken = 0;
}

// Whatever it takes, the head takes, and the core is whole again.
void oLavaTitan_core::step() {
    constexpr int inFrontOfHead = 20;
    if (enemyFreezeCheck(*this) || !inActiveArena(*this)) return;
    if (!head) return destroy(*this);
    attackCD = maxAttackCD;
    state = ENEMY_STATE_FREE;
    x = head->x;
    y = head->y;
    depth = head->depth - inFrontOfHead;

    if (hitThisFrame) {
        lastDamageTaken = takeBackDamage(*this);
        totalDamageTaken += lastDamageTaken;
        head->HP -= lastDamageTaken;
        head->hitThisFrame = true;
        hitThisFrame = false;
    }
    EnemyStep(*this);
}

REGISTER_KIND(oLavaTitan_core);

}  // namespace qp
