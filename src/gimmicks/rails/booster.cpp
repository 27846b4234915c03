/*
 * Waits until the player touches it and then launches her in the direction it is mirrored to. The
 * launch depends on what she is doing: a rail under the booster comes first and starts or boosts a
 * grind, then the board, and otherwise she runs. A cooldown, which is also full at the start,
 * keeps one touch from firing again on the following frames.
 */
#include "gimmicks/rails/booster.h"

#include "art/gimmicks/rails.h"
#include "combat/moves.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/ride_kit.h"
#include "sound/rides.h"

namespace qp {
namespace {

int directionOf(const oRailBooster& self) { return sign(self.scaleX); }

// Leaves her soles 5 above the booster's origin, whatever her height.
void putFeetOn(const oRailBooster& self, Player& pyxa) { pyxa.y = self.y - 5 - toSoles(pyxa); }

void boostGrind(const oRailBooster& self, class_rail& rail, Player& pyxa) {
    if (!PlayerIsGrinding()) {
        pyxa.x = self.x;
        putFeetOn(self, pyxa);
        pyxa.onGround = true;
        rail.solid = true;  // she may have come from below
        startGimmick(pyxa, PlayerGimmick_Grind);
    }
    pyxa.grindSpeed = max(abs(pyxa.grindSpeed), 1);  // a boost adds nothing to a standstill
    headAlong(pyxa, directionOf(self));
    stopDead(pyxa);
    pyxa.isJumping = false;
    startGrindBoost(pyxa);
    restartSound(snRailBoost);
    atLeast(pyxa.recoveryFrames, 18);
    // Runs the grind at once, so that the boost already counts in this frame.
    PlayerGimmick_Grind(pyxa);
}

void shakeOffDrag(Player& pyxa) {
    pyxa.momentumSkid = pyxa.decelToWalkSpeed = false;
    atLeast(pyxa.windIgnoreFrames, 10);
}

// Two moves at 32 look for a floor up to 64 below. She counts as grounded afterwards even if none
// was met, so that the launch goes on as a run.
void slamDown(Player& pyxa) {
    if (pyxa.onGround) return;
    stopDead(pyxa);
    pyxa.velY = 32;
    PlayerCollisionMove(pyxa);
    PlayerCollisionMove(pyxa);
    pyxa.onGround = true;
}

void boostBoard(const oRailBooster& self, Player& pyxa) {
    pyxa.boardSpeed = pyxa.boardMaxSpeed;
    pyxa.boardBoostFrames = pyxa.boardMaxBoostFrames;
    shakeOffDrag(pyxa);
    // The boost comes on top of the board's full speed, not of the speed she arrived with.
    pyxa.velX = (pyxa.boardBoostSpeed + pyxa.boardMaxSpeed) * directionOf(self);
    headAlong(pyxa, directionOf(self));
    PlayerCheckSetMomentum(pyxa, 15);
    slamDown(pyxa);
}

void showKickOff(const oRailBooster& self, const Player& pyxa) {
    for (const Sprite burst : {sBoostBurst, sSpeedRing}) effectOn(pyxa, burst, {.scaleX = directionOf(self)});
}

void boostRun(const oRailBooster& self, Player& pyxa) {
    // Has to be read before the resets below, which end what she was doing. It decides whether the
    // spin is taken up again at the end.
    const bool spinning = PlayerIsMeteorSpinning();
    PlayerAttackReset(pyxa);
    PlayerDashReset(pyxa);
    endGimmick(pyxa);
    shakeOffDrag(pyxa);
    pyxa.accelToRunSpeed = true;
    PlayerCheckSetMomentum(pyxa, 15);
    showKickOff(self, pyxa);
    slamDown(pyxa);

    pyxa.decelIgnoreTime = 10;
    headAlong(pyxa, directionOf(self));
    // Set after `slamDown`, which would stop her dead again. The same speed is stored as momentum.
    pyxa.storedMomentum = pyxa.velX = (pyxa.runSpeed + 2) * directionOf(self);
    atLeast(pyxa.momentumFrames, 5);
    // On a slope the booster's origin says little about the height of the ground at her feet.
    if (self.rotation == 0) putFeetOn(self, pyxa);
    pyxa.velY = 0;
    playSound(snRailBoost);
    showKickOff(self, pyxa);
    screenShake(15, 15);
    PlayerCollisionMove(pyxa);
    atLeast(pyxa.recoveryFrames, 3);

    if (!spinning) return;
    startMove(pyxa, SPATK_MeteorSpin);
    pyxa.downJumpSpeed = pyxa.downJumpMaxSpeed;
}

}  // namespace

oRailBooster::oRailBooster() { sprite = sRailBooster; }

void oRailBooster::step() {
    if (gameIsPaused()) return;
    if (cooldown > 0) return countDown(cooldown);
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa || PlayerIsWarping()) return;

    PlayerComboFreeze(*pyxa);
    cooldown = maxCooldown;
    // Checked before the board, so a boarder on a rail gets the grind's boost.
    if (class_rail* rail = touching<class_rail>(*this, x, y + 8)) {
        boostGrind(*this, *rail, *pyxa);
    } else if (PlayerIsBoarding()) {
        boostBoard(*this, *pyxa);
    } else {
        boostRun(*this, *pyxa);
    }
}

REGISTER_KIND(oRailBooster);

}  // namespace qp
