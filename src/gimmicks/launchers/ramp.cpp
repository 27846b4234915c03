/*
 * Throws a grounded runner forward and up, then governs her flight until the rise has died away.
 * step() checks for a run in the ramp's own direction, and launch() sets her place and speeds and
 * hands her to PlayerGimmick_Ramp. That script damps both speeds, and gravTimer tells it when the
 * hang at the top is over.
 */
#include "gimmicks/launchers/ramp.h"

#include "art/gimmicks/springs.h"
#include "gimmicks/ride_kit.h"

namespace qp {
namespace {

// Standing still has sign 0, so it matches neither direction, even with forceRun set.
bool runsOnto(const oRamp& self, const Player& pyxa) {
    const bool fastEnough = abs(pyxa.velX) >= pyxa.walkSpeed - 1 || pyxa.forceRun;
    return pyxa.onGround && sign(pyxa.velX) == sign(self.scaleX) && fastEnough &&
           overlaps({self, self.x, self.y - 2}, pyxa);
}

void launch(oRamp& self, Player& pyxa) {
    constexpr Real speed = 32, lipInset = 48, lipDepth = 14;
    const int direction = sign(self.scaleX);
    const Box box = self.box();

    playSound(snBoost);
    interruptPlayer(pyxa);
    PlayerFreeze();
    pyxa.onGround = false;
    pyxa.jumpBuffer = 0;
    pyxa.gravTimer = 10;
    atLeast(pyxa.noControlFrames, 5);
    pyxa.velX = direction * speed;
    pyxa.velY = -1.6 * pyxa.maxJumpSpeed;
    // Puts her 48 inside the far edge, wherever she touched: box.right - 48 going right, box.left
    // + 48 going left.
    pyxa.x = (direction > 0 ? box.right : box.left) - direction * lipInset;
    pyxa.y = box.top + lipDepth;
    startGimmick(pyxa, PlayerGimmick_Ramp);
    if (self.forceDecel) pyxa.decelToWalkSpeed = true;
    self.cooldown = 15;
}

}  // namespace

oRamp::oRamp() { sprite = sRamp; }

void oRamp::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    if (cooldown <= 0 && runsOnto(*this, *pyxa) && !PlayerIsWarping()) launch(*this, *pyxa);
    countDown(cooldown);
}

REGISTER_KIND(oRamp);

void PlayerGimmick_Ramp(Player& self) {
    constexpr Real hangFrames = 5;

    self.onGround = false;
    atLeast(self.noControlFrames, 2);
    PlayerCheckSetMomentum(self, 5);
    atLeast(self.momentumFrames, 5);
    holdCombo(self);
    self.gimmickSprite = launchPose.of(self);
    if (everyNth(self, 2)) leaveAfterimage(self, tints::cyan, 5, 2);

    self.velY *= 0.86;
    const bool atTop = abs(self.velY) <= 1;
    if (atTop) {
        countDown(self.gravTimer);
        readInputAfresh(self);  // for the wall check to see what she holds
    } else {
        // Refilled during the rise, so the hang starts from 5 and not from what launch() or an
        // earlier frame left.
        self.gravTimer = hangFrames;
    }
    if (abs(self.velX) > self.runSpeed) self.velX *= 0.975;

    if (abs(self.velY) <= 2) {
        self.closeToGround = false;
        PlayerOnWallCeilCheck(self);
        WallJumpCheck(self);
    }
    // The wall checks above may have put her in another state, which ending the gimmick here would
    // disturb.
    if (!atTop || self.gravTimer > 0 || self.state != PLAYER_STATE_GIMMICK) return;
    self.gravTimer = hangFrames;
    self.decelIgnoreTime = 15;
    endGimmick(self);
}

}  // namespace qp
