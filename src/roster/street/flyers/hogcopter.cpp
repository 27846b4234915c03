/*
 * Flies a bomber that drops its load while it moves, and the bombs that can be sent back at it.
 * The attack is staged by elapsedATKFrames: the bay opens before frame 20, bombs fall until 240,
 * then the bay closes. Flying runs beside the attack on its own counter, moveTime, which the
 * attack keeps topped up. An oHogBomb either explodes below or is swapped for an oHogBombD, which
 * climbs and blows up on the hogcopter it touches.
 */
#include "roster/street/flyers/hogcopter.h"

#include "art/enemies/impacts.h"
#include "art/fx/common.h"
#include "art/roster/street/hogcopter.h"
#include "combat/shelved/shield_mirror.h"
#include "enemies/enemy.h"
#include "roster/shots/mortar_ball.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// --- The bombing run ---

constexpr int bayOpenFrame = 20;

// Exactly half does not count: with a maximum of 110, it is hurt at 54 but not at 55. Being hurt
// halves the reload and adds mortar balls to the bombs.
bool isHurt(const oEnemyHogcopter& self) { return self.HP < self.maxHP / 2; }
Real reloadTime(const oEnemyHogcopter& self) { return isHurt(self) ? 45 : 90; }

void openBay(oEnemyHogcopter& self) {
    constexpr int latestFrame = 15;

    if (self.elapsedATKFrames == 0) {
        self.attackPrep = reloadTime(self);
        showAttackSprite(self, sHogcopter_open);
        self.animSpeed = 2;
        self.superArmor = 45;
        restartSound(snBaseDodge);
        facePlayer(self);
    }
    // Whichever comes first, the end of the animation or frame 15, moves the clock straight to 20.
    // With attackPrep at 0 the first bomb then falls in this same step.
    if (animation_end(self) || self.elapsedATKFrames >= latestFrame) {
        self.attackPrep = 0;
        self.elapsedATKFrames = bayOpenFrame;
    }
}

void dropBombs(oEnemyHogcopter& self) {
    self.animSpeed = 1;
    self.attackSprite = self.velX != 0 ? sHogcopter_bombFlying : sHogcopter_bombHovering;
    // If the clock and the reload both run at one per step, a healthy hogcopter bombs at frames
    // 20, 111 and 202, and a hurt one at 20, 66, 112, 158 and 204.
    if (self.attackPrep > 0) return countDown(self.attackPrep);

    spawn<oHogBomb>(self.x, self.y + drawnHeight(self) / 2, self.depth - 10).spawnBalls = isHurt(self);
    self.attackPrep = reloadTime(self);
    restartSound(snHogBombDrop);
}

void closeBay(oEnemyHogcopter& self) {
    // dropBombs has left a bombing sprite behind, so this holds only on the first closing step.
    // The opening animation then runs backwards from its last frame, and the attack ends when it
    // is back before frame 1.
    if (self.attackSprite != sHogcopter_open) {
        showAttackSprite(self, sHogcopter_open, info(sHogcopter_open).frames - 1);
        self.animSpeed = -1;
    }
    if (self.animFrame >= 1) return;
    self.animSpeed = 1;
    self.sprite = self.restingSprite;
    atLeast(self.superArmor, self.baseArmor);
    endAttack(self);
}

void EATK_Hogbomb(oEnemyHogcopter& self) {
    constexpr int closeFrame = 240;

    // Renewed on every step of the attack, so it flies on throughout the run and for half a
    // cooldown after it.
    self.moveTime = self.maxAttackCD / 2;
    if (self.elapsedATKFrames >= closeFrame) return closeBay(self);
    if (self.elapsedATKFrames < bayOpenFrame) openBay(self);
    // This is tested again instead of being an else, because openBay may just have moved the clock
    // to 20.
    if (self.elapsedATKFrames >= bayOpenFrame) dropBombs(self);
}

// --- Flying ---

// It starts no run until it is back at its height.
void regainHeight(oEnemyHogcopter& self) {
    constexpr Real slack = 3, topSpeed = 10;
    const Real away = self.yStart - self.y;
    self.velY = 0;
    if (self.state != ENEMY_STATE_FREE || abs(away) <= slack) return;
    // From 50 away it moves 10 cut to 8; from 5 away it moves 4, which brings it within the slack,
    // where it stops.
    self.velY = clamp(away, -topSpeed, topSpeed);
    self.attackCD = self.maxAttackCD / 2;
    if (abs(self.velY) > slack) self.velY *= 0.8;
}

void flySideways(oEnemyHogcopter& self) {
    constexpr Real lookAheadFrames = 5, tilt = 10;

    self.velX = 0;
    self.restingSprite = self.moveTime > 0 ? sHogcopter_fly : sHogcopter_idle;
    if (self.moveTime <= 0) return;

    --self.moveTime;
    const Real stride = self.walkSpeed * self.facingDir;
    // At a walking speed of 4 it looks 20 pixels ahead. On the step that it turns it stands still,
    // and it sets off the other way on the next.
    if (CollisionCheck(self, self.x + lookAheadFrames * stride, self.y)) {
        self.facingDir = -self.facingDir;
    } else {
        self.velX = stride;
    }
    self.rotation = -tilt * sign(self.velX);
}

// A flinch that has outlasted its stun leads straight into a bombing run, without passing through
// the free state.
void strikeBack(oEnemyHogcopter& self) {
    self.attackCD -= 2;
    if (self.attackCD) return;
    self.superArmor = 15;
    self.moveTime = self.maxMoveTime;
    self.state = ENEMY_STATE_ATTACK;
}

// --- The bomb ---

constexpr Real battedSpeed = 10;

// Creates the zone on the first call and moves it on later ones. step calls it before juggle,
// which relies on the zone being there.
void armParryZone(oHogBomb& self) {
    if (!self.parryZone) CreateEnemyParryZone(self, sHogBomb_parry, true, 10);
    self.parryZone->x = self.x;
    self.parryZone->y = self.y;
}

// Hits never wear it down: they only soften it up for the parry.
void shrugOffHits(oHogBomb& self) {
    self.superArmor = 40;
    self.HP = self.maxHP;
    self.flashTime = self.iFrames = 0;
    self.intangible = false;
    if (self.state != ENEMY_STATE_DEAD) self.state = ENEMY_STATE_FREE;
}

void juggle(oHogBomb& self) {
    constexpr Real softenedAt = 40;
    self.velY = -1.67;
    if (self.breakPercent >= softenedAt) self.parryZone->parryArmor = 0.1;
}

void batBack(oHogBomb& self) {
    createEffect(self.x, self.y, self.depth - 10, sBreakBurst);
    auto& bomb = spawn<oHogBombD>(self.x, self.y, self.depth);
    bomb.velX = 0;
    bomb.velY = -battedSpeed;
    destroy(self);
}

void explode(oHogBomb& self) {
    if (self.spawnBalls) scatterMortarBalls(self);
    if (!globals().optimized) {
        createEffectDebris(self.x, self.box().bottom - 16, self.depth, sDebris, 10, {-8, 8, 1, -20, -5});
    }
    createExplosion(self, self.x, self.y, sExplosion, {.size = 2.5, .damagePlayer = true});
    screenShake(10, 10);
    destroy(self);
}

}  // namespace

oEnemyHogcopter::oEnemyHogcopter() { sprite = sHogcopter_idle; }

void oEnemyHogcopter::create() {
    class_enemy::create();
    name = "hogcopter";
    type = ENEMY_TYPE_FLYING;
    setHealth(*this, 110);
    setArmor(*this, 20);
    setWeight(*this, 0.05);
    setGravity(*this, 0);
    setAttackCooldown(*this, 48);
    keepOwnDepth(*this);
    showMinibossBar(*this);
    damageTaken = 0.75;
    breakResist = 0.45;
    breakMaxExposeTime = 120;
    maxStunTime = 90;
    aggroRange = 640;
    walkSpeed = 4;
    attackScript = EATK_Hogbomb;
    runningSprite = sHogcopter_fly;
    attackSprite = sHogcopter_open;
    hitSprite = sHogcopter_hit;
    koSprite = sHogcopter_KO;
}

void oEnemyHogcopter::step() {
    // One mask for all poses keeps its collision shape the same when the bay opens or it flies.
    mask = sHogcopter_idle;
    setGravity(*this, 0);
    turnaroundTime = 999;  // only a run or a wall turns it
    if (state == ENEMY_STATE_FREE && !stunTime && superArmor <= 0) superArmor = baseArmor;

    regainHeight(*this);
    flySideways(*this);
    if (state == ENEMY_STATE_HIT && !stunTime) strikeBack(*this);
    class_enemy::step();
}
REGISTER_KIND(oEnemyHogcopter, {.shownAs = "Hogcopter", .district = Room::neoH, .trainingEnemy = 10});

oHogBomb::oHogBomb() { sprite = sHogBomb; }

void oHogBomb::create() {
    class_attackable::create();
    destroy(hpBar);
    setGravity(*this, 0.25);
    damageTaken = 0.5;
    breakResist = 3;
    breakExposed = breakForceExposed = hazardImmune = deactiveOverride = true;
    weight = 0.99;
    baseKnockback = 0;
    maxStunTime = 1;
    superArmor = 40;
    deadInst = kind<oHogBombD>;
    armParryZone(*this);
}

void oHogBomb::step() {
    constexpr Real terminalVel = 4.5;
    if (playIsHalted()) return;

    shrugOffHits(*this);
    armParryZone(*this);
    grav = baseGrav;
    // From rest it takes 18 steps at 0.25 to reach its top speed of 4.5.
    velY = min(velY + grav, terminalVel);
    y += velY;
    // The flag is cleared as it is read, so one hit gives one lift.
    if (std::exchange(hitThisFrame, false)) juggle(*this);

    // Being batted is checked before landing, so a bomb hit on the step that it reaches the ground
    // still goes back up.
    if (parriedThisFrame || breakPercent >= 100 || stunTime || state == ENEMY_STATE_DEAD) return batBack(*this);
    if (blockedAt(*this, x, y) || touching<oPlayerMirror>(*this)) explode(*this);
}

void oHogBomb::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

oHogBombD::oHogBombD() {
    sprite = sHogBomb_batted;
    deactiveOverride = true;
}

void oHogBombD::step() {
    if (playIsHalted()) return;

    // The blast is centred on the hogcopter, not on the bomb, wherever the two touched.
    if (const oEnemyHogcopter* bomber = touching<oEnemyHogcopter>(*this)) {
        createExplosion(*this, bomber->x, bomber->y, sExplosion,
                        {.size = 4,
                         .damageEnemy = true,
                         .eDamage = 15,
                         .boomSound = snPunchKO,
                         .breakDamage = 100,
                         .xscale = 4,
                         .yscale = 4});
        return destroy(*this);
    }

    velY = min(velY, -battedSpeed);
    x += velX;
    y += velY;
    // The 15 frames off screen are counted in total; coming back into view does not refill them.
    if (!objectOnscreen(*this) && --timer <= 0) destroy(*this);
}

void oHogBombD::draw() { drawSelf(*this); }

}  // namespace qp
