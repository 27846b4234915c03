// What ZADERODE decides, how it hops between its posts and how it ends. Its attacks are in attacks.cpp.
#include "bosses/zaderode/zaderode.h"

#include "art/bosses/zaderode.h"
#include "bosses/kit.h"
#include "core/camera/camera.h"
#include "core/effects/shading.h"
#include "core/effects/trail.h"
#include "sound/bosses/zaderode.h"
#include "sound/common.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr ShaderColor trailColor{0.25, 0, 1, 1};
constexpr Real trailFrames = 5;
constexpr Real stunFrames = 60;

// A fifth of the way to its target on each axis, and at least a pixel; it snaps there once it is close.
void glideAxis(Real& position, Real& speed, Real target) {
    // A gap of 100 gives a speed of 20 and a gap of 7 gives 1.4. At 4 a fifth would be 0.8, so the
    // floor of 1 takes over. The floor is below the snap distance, so the last steps do not carry
    // it past the target.
    constexpr Real snap = 2, fraction = 5, slowest = 1;
    const Real gap = target - position;
    if (abs(gap) < snap) {
        position = target;
        speed = 0;
        return;
    }
    speed = sign(gap) * max(abs(gap) / fraction, slowest);
}

// Exact comparison works because glideAxis() puts the target itself into the position once it is
// close.
bool atTarget(const oCloudBoss& self) { return self.x == self.xTo && self.y == self.yTo; }

void glide(oCloudBoss& self, bool trail) {
    if (atTarget(self)) {
        self.velX = self.velY = 0;
        return;
    }
    if (trail) leaveAfterimage(self, trailColor, trailFrames);
    glideAxis(self.x, self.velX, self.xTo);
    glideAxis(self.y, self.velY, self.yTo);
}

void goTo(oCloudBoss& self, int index) {
    self.posIdx = index;
    self.xTo = round(self.post(index).x);
    self.yTo = round(self.post(index).y);
}

// A stun or a blow holds it for a second, whatever its stun time says, and it comes out of it untouchable.
void overrideStun(oCloudBoss& self) {
    // Nothing happens unless its armor is broken, it is stunned or it has been hit.
    if (self.breakPercent < 100 && self.stunTime <= 0 && self.state != ENEMY_STATE_HIT) return;
    // Renewed each frame, so the stun cannot run out by itself before `overrideStunTimer` does.
    // The timer is refilled on the way out, ready for the next stun.
    self.stunTime = 5;
    self.state = ENEMY_STATE_HIT;
    countDown(self.overrideStunTimer);
    if (self.overrideStunTimer > 0) return;
    becomeIntangible(self, 5);
    self.state = ENEMY_STATE_FREE;
    self.superArmor = self.baseArmor;
    self.overrideStunTimer = stunFrames;
    self.stunTime = 0;
}

// The free state counts the cooldown too, so between attacks it runs out twice as fast. Each time it is spent it
// picks afresh, so through a stun that outlasts it the boss cannot be hit.
void prepareNextAttack(oCloudBoss& self) {
    constexpr Real shotAccepted = 0.33;
    countDown(self.attackCD);
    // With the clock held at 0 between attacks, the next script begins with its own frame 0, where
    // it does its setup.
    self.elapsedATKFrames = 0;
    self.rotation = 0;
    self.scaleY = 1;
    if (!attackIsDue(self)) return;
    becomeIntangible(self, 5);
    // A hop that finish() has queued is kept as it is and is not noted as the last attack.
    if (self.attackScript == EnemyScript(CLD_ACT_Move) || self.attackScript == EnemyScript(CLD_ACT_Intro)) return;
    // Draws until the attack differs from the last, but a Shoot may follow a Shoot if it passes
    // the extra roll. Shoot is half of the draws and a third of them pass, so after a Shoot the
    // next is one again about a quarter of the time.
    while (self.attackScript == self.lastAttack) {
        self.attackScript = choose<EnemyScript>({CLD_ATK_Shoot, CLD_ATK_Shoot, CLD_ATK_Tornado, CLD_ATK_Lightning});
        if (self.attackScript == EnemyScript(CLD_ATK_Shoot) && Chance(shotAccepted)) break;
    }
    self.lastAttack = self.attackScript;
}

// Rows of three drift in from beyond its right wall at one of five heights.
void showerNodes(oCloudBoss& self) {
    constexpr Real beyondWall = 64, spacing = 32, drift = -6, rowSpacing = 32;
    countDown(self.nodeSpawnTimer);
    if (self.nodeSpawnTimer > 0) return;
    self.nodeSpawnTimer = self.maxNodeSpawnTimer;
    // The five heights run from the middle of the arena down to 128 pixels below it.
    const Real y = self.arenaMidY + rowSpacing * randomInt(0, 4);
    for (int i = 0; i < 3; ++i) {
        auto& node = spawn<oNode>(self.arenaRight + beyondWall + spacing * i, y, self.depth - 10);
        node.addlX = drift;
        node.deactiveOverride = true;
    }
}

// Its left and right sides face across the sky. It turns once it is a little left of the middle, where only the
// lightning takes it.
void faceAcross(oCloudBoss& self) {
    // The intro chooses its own sprites, first the machine and then the cloud, and this would
    // overwrite them.
    if (self.attackScript == EnemyScript(CLD_ACT_Intro)) return;
    const Real turnX = self.arenaLeft + (self.post(1).x - self.arenaLeft) * camera().currentZoom;
    const bool left = self.x < turnX;
    const Sprite cloud = left ? sCloudBossL : sCloudBossR;
    self.restingSprite = self.jumpingSprite = self.runningSprite = self.maskSprite = cloud;
    self.hitSprite = left ? sCloudBossL_hurt : sCloudBossR_hurt;
}

}  // namespace

// --- The kind ---

oCloudBoss::oCloudBoss() { sprite = sCloudBossMachine; }

void oCloudBoss::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    type = ENEMY_TYPE_BOSS;
    name = "ZADERODE";
    description = "Aerial Defense";
    phase = BOSS_PHASE_TWO;
    SetEnemySprites(*this, {.resting = sCloudBossMachine, .hit = sCloudBossR_hurt, .ko = {sCloudBossR_hurt}});

    setHealth(*this, 400);
    size = 1;
    turnaroundTime = maxTurnTime = 999999999;
    facingDir = 1;
    maxStunTime = stunFrames;
    setGravity(*this, 0);
    shakeCoeff = 0.25;
    setWeight(*this, 0);
    setArmor(*this, 50);
    breakResist = 0.1;
    aggroRange = 1024;
    attackDamage = 0;
    walkSpeed = 0;
    moveScript = {};
    setAttackCooldown(*this, 150);
    setActionCooldown(*this, 20);
    deadInst = {};
    lastAttack = {};
    armKOSequence(*this, 240, false);
    ignoreCollision = deactiveOverride = deadOverride = true;
    intangible = true;
    // It starts out in the attack state with the intro as its script, so the intro runs as its
    // first attack once the arena is open.
    state = ENEMY_STATE_ATTACK;
    attackScript = CLD_ACT_Intro;

    const SpriteInfo& machine = info(sprite);
    // The insets come from the machine's sprite, which it still wears here, so the posts do not
    // shift when it later changes to the cloud.
    postInX = machine.width / 4.0;
    postInY = machine.height / 4.0;
    giveBossBar(*this);
}

// The posts need the arena's bounds, so they are laid out when the arena opens and not in
// create(). Posts 0 to 2 go down the right side; 3, 4 and 5 are the top, bottom and centre of the
// middle.
void oCloudBoss::standPosts() {
    cloudPosArray = {{{arenaRight - postInX, arenaTopY + postInY},
                      {arenaRight - postInX, arenaMidY},
                      {arenaRight - postInX, arenaGroundY},
                      {arenaMidX, arenaTopY + postInY},
                      {arenaMidX, arenaGroundY - postInY},
                      {arenaMidX, arenaMidY}}};
    goTo(*this, posIdx);
}

void oCloudBoss::step() {
    // Read before the arena check, so that the first frame of the fight can be told apart and the
    // posts are set up once.
    const bool wasFighting = bossArenaActive;
    if (!arenaHasOpened(*this)) {
        if (hpBar) hpBar->visible = false;
        return;
    }
    if (!wasFighting) standPosts();
    ignoreCollision = true;
    if (hpBar) hpBar->visible = true;
    CloudBossStep(*this);
}

void oCloudBoss::draw() {
    if (!bossArenaActive) return;
    class_enemy::draw();
}

void oCloudBoss::onDestroy() {
    stopSound(snCLDWind);
    // `won` is set only when the KO sequence has played out, so a boss removed in another way does
    // not start the aftermath.
    if (won) aftermathScript(*this);
    playSound(snBoost);
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->hasControl = true;
}

REGISTER_KIND(oCloudBoss);

// The order matters. The phase change and the stun may both take it out of an attack, so they come
// before `attacking` is read. The cooldown and the glide are then settled before the enemy step
// runs.
void CloudBossStep(oCloudBoss& self) {
    if (enemyFreezeCheck(self) || !any<oPlayer>()) return;
    CLD_ACT_PhaseSwitch(self);
    overrideStun(self);
    if (self.iFrames > 0) {
        countDown(self.iFrames);
        self.intangible = true;
    } else {
        self.intangible = false;
    }

    const bool attacking = self.state == ENEMY_STATE_ATTACK;
    // The wind belongs to the tornado attack, so it stops here however that attack came to an end.
    if (!attacking) stopSound(snCLDWind);
    if (!attacking && self.attackCD > 0) prepareNextAttack(self);

    if (self.state != ENEMY_STATE_DEAD) {
        // CLD_ACT_Move() does its own gliding and leaves its own trail, so gliding here as well
        // would do both twice.
        const bool hopping = attacking && self.attackScript == EnemyScript(CLD_ACT_Move);
        if (!hopping) glide(self, everyNthFrame(3));
        EnemyStep(self);
        showerNodes(self);
    } else if (playKOSequence(self)) {
        self.won = true;
        return destroy(self);
    }
    if (!self.exists()) return;
    faceAcross(self);
    const Real angle = wrapAngle(self.rotation);
    // Turned past upright to the left, it would hang upside down, so it is mirrored between 90 and
    // 270 degrees. At exactly 90 or 270 it is not.
    self.scaleY = angle > 90 && angle < 270 ? -1 : 1;
}

void CLD_ACT_PhaseSwitch(oCloudBoss& self) {
    // With 400 health this happens below 200. The second test keeps it from happening again.
    if (self.HP >= 0.5 * self.maxHP || self.inPinch()) return;
    // The attack under way is cut off. With the full cooldown restored, the next one is prepared
    // from the start.
    self.state = ENEMY_STATE_FREE;
    becomeIntangible(self, 60);
    self.attackCD = self.maxAttackCD;
    self.phase = BOSS_PHASE_PINCH;
    self.pinchScenery(self);
}

void CLD_ACT_Intro(oCloudBoss& self) {
    constexpr int shadowFrame = 30, turnFrame = 120, endFrame = 180, bursts = 8;
    const Real t = self.elapsedATKFrames;
    self.attackSprite = self.sprite = self.restingSprite;
    // CloudBossStep() clears this when no untouchable frames are left, so the intro sets it again
    // each time it runs.
    self.intangible = true;
    self.showFlashing = false;

    if (t == shadowFrame) {
        spawn<oCloudBossTransform>(self.x, self.y, self.depth - 10);
        playSound(snAEGShotPrep);
    }
    if (t == turnFrame) {
        self.restingSprite = self.jumpingSprite = self.runningSprite = self.maskSprite = sCloudBossR;
        self.attackSprite = self.sprite = sCloudBossR;
        playSound(snCLDCry);
        for (int i = 0; i < bursts; ++i) {
            createEffect(self.x, self.y, self.depth + 5, sCloudBossBurst,
                         {.follow = self, .scale = 2, .scaleY = 0.5, .rotation = 22.5 + 45 * i});
        }
        createEffect(self.x, self.y, self.depth - 10, sBossKOFlash,
                     {.follow = self, .scale = 2, .rotation = randomInt(50, 80)});
        screenShake(20, 40);
    }
    if (t < endFrame) return;
    self.showFlashing = true;
    self.state = ENEMY_STATE_FREE;
    // The empty script lets faceAcross() take over the sprites, and prepareNextAttack() draws the
    // first real attack.
    self.attackScript = {};
}

void CLD_ACT_Move(oCloudBoss& self) {
    constexpr int longestHop = 45;
    const Real t = self.elapsedATKFrames;
    if (t == 0) {
        int next = self.posIdx;
        while (next == self.posIdx) next = randomInt(0, 5);
        goTo(self, next);
        self.attackSprite = self.sprite;
        return;
    }
    glide(self, toInt(t) % 3 == 0);
    // The limit of 45 frames lets the hop end even if it is kept from its post. Once there it
    // waits out `actionCD` before it goes on.
    const bool arrived = atTarget(self) || (self.velX == 0 && self.velY == 0) || t >= longestHop;
    if (!arrived) return;
    countDown(self.actionCD);
    if (self.actionCD > 0) return;
    self.actionCD = self.maxActionCD;
    if (self.actionCharges > 0) {
        --self.actionCharges;
        becomeIntangible(self, 3);
        // Setting the clock back and calling itself picks the next post on this same frame. The
        // call returns from its frame 0 branch, so it goes only one level deep.
        self.elapsedATKFrames = 0;
        return CLD_ACT_Move(self);
    }
    self.state = ENEMY_STATE_FREE;
    // A quarter of 150 is 37.5 frames, so the pause after the hops is short.
    self.attackCD = self.maxAttackCD * 0.25;
    self.actionCharges = self.maxActionCharges;
    // Handing back the last attack makes the loop in prepareNextAttack() draw a fresh one.
    self.attackScript =
        self.lastAttack ? self.lastAttack : choose<EnemyScript>({CLD_ATK_Shoot, CLD_ATK_Tornado, CLD_ATK_Lightning});
}

// --- The shadow of the storm ---

oCloudBossTransform::oCloudBossTransform() { sprite = sCloudBossR; }

// The shadow keeps to the boss and goes with it. It darkens a little on each frame but grows in
// jumps of 0.2, one every nine frames, until both reach 1.
void oCloudBossTransform::step() {
    constexpr Real growEvery = 9, growth = 0.2, darkening = 0.015;
    const oCloudBoss* boss = first<oCloudBoss>();
    if (!boss) return destroy(*this);
    x = boss->x;
    y = boss->y;
    countDown(duration);
    alph = min(alph + darkening, 1);
    if (duration > 0 && toInt(duration) % toInt(growEvery) == 0) size = min(size + growth, 1);
    if (duration <= 0) destroy(*this);
}

// It trembles as it grows.
void oCloudBossTransform::draw() {
    // The tremble adds up to a quarter of the present size, so it gets stronger as the shadow
    // grows.
    const Real scale = size + randomRange(0, size / 4);
    drawSprite(sprite, 0, x, y, {.scale = scale, .tint = colors::black, .opacity = alph});
}

REGISTER_KIND(oCloudBossTransform);

}  // namespace qp
