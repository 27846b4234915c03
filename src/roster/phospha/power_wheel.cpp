/*
 * Runs a wheel enemy whose one attack script, EATK_SawWheel, picks its phase from the attack's
 * frame count: backOff on frame 0, letGo on frame 30, and charge on each frame from there until a
 * wall is hit or frame 180 comes. The wallImpact flag links the phases: charge sets it on contact,
 * and from then on the script only damps the rebound until it tops out.
 */
#include "art/roster/phospha/power_wheel.h"

#include "art/fx/common.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "sound/bosses/vavezirov.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {

// A quarry's bucket wheel: backs off, and charges until it rams a wall.
struct oEnemyWheelP : class_enemy {
    bool wallImpact = false;  // this charge has ended in one

    oEnemyWheelP() { sprite = sWheelP_idle; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemyWheelP, {.shownAs = "PowerWheel", .district = Room::groundH, .trainingEnemy = 5});

namespace {

constexpr Real recoilSpeed = 16;

void backOff(oEnemyWheelP& self) {
    facePlayer(self);
    showAttackSprite(self, sWheelP_rev);
    playSound(snBaseDodge);
    // An attack cut short after its impact could leave the flag set, and the next one would then
    // skip its charge.
    self.wallImpact = false;
    self.velX = -recoilSpeed * self.facingDir;
    self.velY = 0;
}

void letGo(oEnemyWheelP& self) {
    createEffect(self.x, self.box().bottom, self.depth + 1, sDust, {.scale = 2, .scaleX = self.facingDir});
    createEffect(self.x - 32 * self.facingDir, self.y, self.depth + 1, sSpeedRing,
                 {.scale = 1.5, .scaleX = self.facingDir});
    playSound(snWheelAtk);
    playSound(snBoost);
    armBody(self, self.maskSprite, 30);
}

void charge(oEnemyWheelP& self) {
    constexpr Real chargeSpeed = 20, kerbHeight = 16;

    self.attackSprite = sWheelP_charge;
    self.velX = chargeSpeed * self.facingDir;
    // A wall counts only if it also blocks the wheel 16 px higher up. A lower kerb leaves the
    // charge on, with its speed set afresh each frame.
    const Real ahead = self.x + self.velX;
    if (!CollisionCheck(self, ahead, self.y) || !CollisionCheck(self, ahead, self.y - kerbHeight)) return;

    screenShake(10, 10);
    playSound(snLDMImpact, {.gain = 0.4, .pitch = 1.5});
    // The blow ends at the wall, so the rebound does not carry the charge's hitbox.
    clearEnemyHitboxes(self);
    self.attackSprite = sWheelP_rev;
    self.velX = -recoilSpeed * self.facingDir;
    self.velY = -recoilSpeed;
    self.wallImpact = true;
}

void EATK_SawWheel(oEnemyWheelP& self) {
    constexpr int chargeFrame = 30, endFrame = 180;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        backOff(self);
    } else if (t < chargeFrame) {
        // Keeps three quarters of the recoil each frame, 16, 12, 9 and so on, so that next to
        // nothing is left by frame 30.
        self.velX *= 0.75;
    } else if (self.wallImpact) {
        self.velX *= 0.8;
        self.velY *= 0.9;
    } else if (t < endFrame) {
        if (t == chargeFrame) letGo(self);
        charge(self);
    }

    // In the frame of the impact velY has just been set to -16, so the attack cannot end before
    // the wheel has risen.
    const bool topOfRebound = self.wallImpact && abs(self.velY) <= 1;
    if (topOfRebound || t == endFrame) {
        clearEnemyHitboxes(self);
        self.wallImpact = false;
        endAttack(self);
    }
}

}  // namespace

void oEnemyWheelP::create() {
    class_enemy::create();
    name = "PowerWheel";
    keepOwnDepth(*this);
    setGravity(*this, 1);
    setAttackCooldown(*this, 30);
    setHitLook(*this, sWheelP_hit);
    runningSprite = jumpingSprite = sWheelP_roll;
    breakResist = 1.5;
    maxStunTime = 60;
    aggroRange = 480;
    attackScript = EATK_SawWheel;
}

void oEnemyWheelP::step() {
    if (enemyMustWait(*this)) return;
    // Keeps the cooldown from running out in the air, so that a charge starts from the ground.
    if (!onGround) atLeast(attackCD, 2);
    class_enemy::step();
}

}  // namespace qp
