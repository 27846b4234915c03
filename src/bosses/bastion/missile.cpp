/*
 * Drives a missile through a climb, a hidden wait above the fight and a fall onto a rail. Each
 * step first restores the missile's fixed settings and then, unless it is frozen or she is gone,
 * runs rise until the lock sets active, and fall from then on. The target point is chosen once, at
 * the lock, and does not follow her afterwards. The fall ends in a blast on the rail, in a
 * tumbling wreck if the missile is parried, or out of view if it meets no rail.
 */
#include "bosses/bastion/missile.h"

#include "art/bosses/bastion/missile.h"
#include "art/roster/shots.h"
#include "bosses/bastion/stage_missile.h"
#include "bosses/kit.h"
#include "core/camera/camera.h"
#include "gimmicks/rails/rail.h"
#include "sound/common.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr Real waitAbove = 64;
constexpr ShaderColor exhaust{1, 0.2, 0, 1};

// The rail under her, or else the one nearest her that runs below the missile. With no rail at all, her own height.
Real railToHit(const oPlayer& pyxa, Real x) {
    constexpr Real underFoot = 16;
    const Box feet = pyxa.box();
    if (const class_rail* rail =
            touching<class_rail>(Probe::rect(feet.left, feet.bottom, feet.right, feet.bottom + underFoot))) {
        return rail->y;
    }
    const class_rail* best = nullptr;
    for (const class_rail& rail : each<class_rail>()) {
        const Box span = rail.box();
        const bool under = x >= span.left && x <= span.right;
        if (under && (!best || abs(rail.y - pyxa.y) < abs(best->y - pyxa.y))) best = &rail;
    }
    // No rail spans that x, so the one nearest her gives the height, even though the missile may
    // then fall past its end.
    if (!best) best = nearest<class_rail>(pyxa.x, pyxa.y);
    return best ? best->y : pyxa.y;
}

void rise(oBastionMissile& self) {
    constexpr Real climb = -30;
    self.facingDir = 1;
    self.rotation = 90;
    // Two moves of 30 px lift it 60 px a frame, with the afterimage left between them. The wait
    // below starts counting only when this climb is over.
    if (objectOnscreen(self) && self.y > 0) {
        self.intangible = true;
        self.velY = climb;
        EnemyCollisionMove(self);
        leaveAfterimage(self, exhaust, 5);
        EnemyCollisionMove(self);
        return;
    }
    self.y = self.topY - waitAbove;
    self.velY = 0;
    // The default of 72 gives 71 frames of waiting, and the lock comes in the 72nd.
    if (--self.activeDelay > 0) return;

    const oPlayer& pyxa = player();
    self.active = true;
    // The cap also affects which rail is found: with her at x 900 and no rail under her feet, the
    // default limit has the rails looked up at x 700.
    self.targetX = min(pyxa.x, self.rightX);
    self.targetY = railToHit(pyxa, self.targetX);
    self.reticle = CreateDangerTarget(self, self.targetX, self.targetY, sTargetMark, 600, {}, 0.5);
    restartSound(snBASMissileLock);
}

void deflect(oBastionMissile& self) {
    constexpr Real rez = 5;
    clearEnemyHitboxes(self);
    restartSound(snKOWoosh);
    auto& wreck = spawn<oBastionMissileD>(self.x, self.box().bottom, self.depth);
    wreck.velX = 22.5;
    wreck.size = self.size;
    player().rezPercent += rez;
    destroy(self);
}

void fall(oBastionMissile& self) {
    constexpr Real speed = 7.5, closeEnough = 64;
    self.facingDir = 1;
    self.rotation = 270;
    self.intangible = false;
    self.ignoreCollision = true;
    self.x = self.targetX;
    self.velX = 0;
    self.velY = speed;

    // Tested before the landing, so a parry in the very frame of contact still counts.
    if (self.parriedThisFrame || self.stunTime > 0) return deflect(self);
    // Collision is off, so the landing is tested by hand. The height test lets the missile pass
    // the rails above its own: bound for 512, it ignores any it touches before y 448.
    if (self.y >= self.targetY - closeEnough && touching<class_rail>(self)) {
        createExplosion(self, self.x, self.targetY, sExplosion, {.size = 2.5, .damagePlayer = true});
        return destroy(self);
    }
    EnemyStep(self);
    // One that found no rail to land on falls out of the fight, and is gone once it has left the view.
    if (self.y > self.targetY && !objectOnscreen(self)) destroy(self);
}

}  // namespace

oBastionMissile::oBastionMissile() { sprite = sBastionMissile; }

void oBastionMissile::create() {
    class_enemy::create();
    countsToScore = false;
    breakResist = 1;
    breakExposed = breakForceExposed = true;
    setHealth(*this, 90);
    setWeight(*this, 0);
    moveScript = attackScript = {};
    walkSpeed = 0;
    setAttackCooldown(*this, 3424243);
    deactiveOverride = hazardImmune = ignoreCollision = true;
    setGravity(*this, 0);
    counterable = false;
    destroy(hpBar);
    SetEnemySprites(*this, {.resting = sprite});
    CreateEnemyParryZone(*this, sprite, true, 20);
}

void oBastionMissile::step() {
    // Refilled on each step, so the attack cooldown does not run out.
    attackCD = maxAttackCD;
    size = 0.67;
    setWeight(*this, 0);
    damageTaken = 0.1;
    breakForceExposed = true;
    state = ENEMY_STATE_FREE;
    scaleX = scaleY = size;
    if (enemyFreezeCheck(*this) || !any<oPlayer>()) return;
    active ? fall(*this) : rise(*this);
}

void oBastionMissile::draw() {
    if (!objectOnscreen(*this)) return;
    hitstopFreeze(*this);
    class_enemy::draw();
}

void oBastionMissile::cleanUp() {
    class_enemy::cleanUp();
    // The target mark belongs to the missile and must not outlast it, whichever way it ended.
    destroy(reticle);
}

REGISTER_KIND(oBastionMissile);

}  // namespace qp
