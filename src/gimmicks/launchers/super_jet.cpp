// The shot of one special rail cannon: she tears along to the right, steering only up and down, until something else
// takes her over.
#include "art/combat/hit_masks.h"
#include "gimmicks/ride_kit.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

void ram(Player& self) {
    self.breakAttack = self.setDamage = true;
    self.forceHSFrames = 5;
    ProcessAttack(
        self, self.sprite, sHitMaskBody,
        {.damage = 30, .knockbackX = acrossScreen(self, 100), .knockbackY = randomInt(10, 20), .breakDamage = 200});
    self.setDamage = false;
    if (everyNth(self, 10)) clearEnemiesHit(self);
}

// A dash is a swerve here. It borrows the board's boost, which is idle.
void steer(Player& self) {
    const Real speed = clamp(self.cannonShotSpeed / 2, self.walkSpeed, 20);
    if (self.key_dash_tap && hasAllDashes(self)) {
        spendAllDashes(self);
        self.boardBoostSpeed = 32;
        self.recoveryFrames = 10;
    }
    if (self.boardBoostSpeed > 0) {
        leaveAfterimage(self, tints::cyan, 10).velX = -10;
        dampThrough(self.boardBoostSpeed, 0.75, 1);
    }
    self.velY = self.hasControl ? self.heldY() * (speed + self.boardBoostSpeed) : 0;
}

}  // namespace

void PlayerGimmick_SuperJet(Player& self) {
    self.forceDodge = self.forceDodgeCheck = self.forceSpecDodge = false;
    self.ignoreKnockback = self.maxoutOverride = self.dodgeKeepState = true;
    self.cannonDirX = self.opacity = 1;
    self.cannonDirY = 0;
    self.gimmickSprite = ballPose.of(self);
    ram(self);
    createEffectSpeedLines(self, 10, false);

    self.addlX = self.addlY = self.grav = 0;
    self.velX = self.cannonShotSpeed + self.jetBoostSpeed;
    if (touching<oArena>(self)) dampThrough(self.cannonShotSpeed, 0.85, 1);
    steer(self);

    camera().tempOffsetX = 32 * clamp(2 * self.velX, 20, 35) * camera().currentZoom;
    camera().ignoreLookaheadFrames = 5;
    dampThrough(self.jetBoostSpeed, 0.875, 1);
}

}  // namespace qp
