// The drill: she steers through soft ground in eight directions, and shoots out of it in an arc.
#include "gimmicks/drill/drill.h"

#include "art/pyxa/drill.h"
#include "core/camera/triggers.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/heading.h"
#include "gimmicks/ride_kit.h"
#include "sound/rides.h"

namespace qp {
namespace {

// Speed gained per frame under throttle. throttle brakes at 1.5 times this, so 1.125 per frame.
constexpr Real acceleration = 0.75;

void holdInDrill(Player& self) {
    self.dodgeKeepState = self.ignoreKnockback = self.maxoutOverride = true;
    self.restrictTapJump = self.holdAttackIgnore = true;
    self.grav = self.momentumBonus = self.addlX = self.addlY = 0;
    atLeast(self.windIgnoreFrames, 5);
    if (self.hyperForm()) self.drillBreak = true;

    if (self.atGoal) {
        self.drillSpeed = 32;
        self.drillDirX = self.drillDirXTo = 1;
        self.drillDirY = self.drillDirYTo = self.drillAngle = 0;
        self.drillJump = false;
    }
    // Underground it stops here, so that a push or stop set from outside lasts until obeyOutsiders
    // acts on it at the end of the frame. In the arc both are wiped before they can take effect.
    if (!self.drillJump) return atLeast(camera().ignoreLookaheadFrames, 2);

    self.drillAddlX = self.drillAddlY = 0;
    self.drillZeroSpeed = false;
    if (self.drillBreak) atLeast(self.recoveryFrames, 2);
}

Sprite drillSprite(const Player& self) {
    constexpr Pose cruising{sDrill, sDrillMAX, sDrillEX}, breaking{sDrillBreak, sDrillBreakMAX, sDrillEX};
    if (self.status == PLAYER_STATUS_INVINCIBLE || (self.drillBreak && self.drillJump)) return sDrillSpinBreak;
    return (self.drillBreak ? breaking : cruising).of(self);
}

void whirr(Player& self) {
    if (!self.atGoal) {
        playSoundIfIdle(snDrillLoop, {.gain = 0.7, .loop = true});
        // At rest the pitch is 0.7 and at drillMaxSpeed it is 1. The arc counts as 5 more speed,
        // so there it can go past 1.
        setSoundPitch(snDrillLoop, 0.7 + 0.3 * (self.drillSpeed + (self.drillJump ? 5 : 0)) / self.drillMaxSpeed);
    }
    const bool driven = self.drillJump || self.drillMomentum || self.drillBoostFrames > 0 || self.drillBreak;
    if (driven && everyNth(self, 15)) {
        effectOn(self, self.drillBreak ? sDrillRingBreak : sDrillRing, {.follow = self, .rotation = self.drillAngle});
    }
}

// --- Steering ---

bool holdsAnyDirection(const Player& self) { return self.key_left || self.key_right || self.key_up || self.key_down; }

// Driving comes first and braking second, and both can act in one frame. In break mode the brake
// is skipped and she gains 0.75 a frame up to `top`. With only drillMomentum she gains 0.75 and
// then loses 1.125, so she still slows, but by only 0.375 a frame.
void throttle(Player& self) {
    constexpr Real idleSpeed = 2;
    if ((self.drillBreak && holdsBreakButton(self)) || self.drillMomentum) {
        const Real top = self.hyperForm() ? self.hyperMomentumSpeed : self.drillMaxSpeed;
        self.drillSpeed = min(self.drillSpeed + acceleration, top);
    }
    if (self.drillBoostFrames > 0 || self.drillBreak || self.forceDrill) return;

    const bool idle = !holdsAnyDirection(self);
    const Real cruise = self.drillBaseSpeed + (self.hyperForm() ? 2 : 0);
    // The floor works both ways: a faster drill sinks to it bit by bit, while one that was stopped
    // at 0 jumps straight up to it. Without a held direction the floor is 2.
    self.drillSpeed = max(self.drillSpeed - 1.5 * acceleration, idle ? idleSpeed : cruise);
    if (!idle) return;
    self.gimmickSprite = self.fullRez() ? sDrillIdleMAX : sDrillIdle;
    if (self.drillSpeed <= self.drillBaseSpeed) self.drillMomentum = false;
}

void aim(Player& self) {
    // A forced value wins only while forceDrill is set, and only on an axis where it is not 0.
    // With forceDrillX 0 and forceDrillY -1, holding right gives the target (1, -1), so she can
    // still steer sideways.
    const auto unlessForced = [&](Real forced, Real own) { return self.forceDrill && forced != 0 ? forced : own; };
    if (self.drillBoostFrames <= 0 && holdsAnyDirection(self)) {
        self.drillLastDirX = self.drillDirXTo = unlessForced(self.forceDrillX, self.heldX());
        self.drillLastDirY = self.drillDirYTo = unlessForced(self.forceDrillY, self.heldY());
    }
    // Only a target of (0, 0), which names no direction, is refilled below. Otherwise letting go
    // of the keys leaves the old target in place, and she drills on the way she was going.
    if (self.drillDirXTo != 0 || self.drillDirYTo != 0) return;

    self.drillDirX = unlessForced(self.forceDrillX, self.drillDirX);
    self.drillDirY = unlessForced(self.forceDrillY, self.drillDirY);
    self.drillDirXTo = self.forceDrill ? self.drillDirX : self.drillLastDirX;
    self.drillDirYTo = self.forceDrill ? self.drillDirY : self.drillLastDirY;
}

// Goes 70 percent of the way each frame and snaps once within 0.25. From 0 to 1 it gives 0.7, then
// 0.91, which snaps to 1, so a turn takes two frames. The snap matters beyond looks: turn and
// slideAlongRock compare these directions with exactly 0, which a bare lerp might not reach.
void turnToward(Real& direction, Real target) {
    direction = lerp(direction, target, 0.7);
    if (abs(target - direction) <= 0.25) direction = target;
}

void turn(Player& self) {
    turnToward(self.drillDirX, self.drillDirXTo);
    turnToward(self.drillDirY, self.drillDirYTo);

    // She never skims along just under the surface.
    const bool level = self.drillDirX != 0 && self.drillDirY == 0;
    // If there is no drillable ground 32 above her, she is near the top. Direction and target are
    // both set upward, so that she heads out at once instead of easing into it.
    if (level && isInSoftGround(self) && !touching<oDrillZone>(self, self.x, self.y - 32)) {
        self.drillDirY = self.drillDirYTo = -1;
    }
}

void faceDrill(Player& self) {
    // Momentum that is still running is topped up each frame, so it does not run out while she
    // drills. Once momentumFrames is at 0, nothing here revives it.
    if (self.momentumFrames > 0 && (self.storedMomentum != 0 || self.drillMomentum)) {
        self.storedMomentum = turnedTo(self.storedMomentum, self.facingDir);
        atLeast(self.momentumFrames, 7);
    }
    headAlong(self, self.drillDirX);
    if (self.drillDirX != 0) self.forceDir = self.facingDir;
    // Only the target is set, and easeAngle turns the sprite later. This has to come before
    // runBreakMode, because boostWithDash snaps drillAngle to this target and aims its burst along
    // it.
    self.drillAngleTo = directionOf(self.drillDirX, self.drillDirY);
}

// --- Break mode ---

void showThrust(const Player& self) {
    effectOn(self, self.hyperForm() ? sDashBurstEX : sDashBurst, {.rotation = self.drillAngleTo});
}

void boostWithDash(Player& self) {
    self.drillAngle = self.drillAngleTo;
    self.drillSpeed = self.drillMaxSpeed;
    // A quarter of the full boost also means a weaker one, as runBreakMode scales the bonus by the
    // frames left. If drillMaxBoostFrames were 40, this would give 10 frames, whose bonus starts
    // at 0.75 * 9 / 40, about 0.17 of drillMaxSpeed, and falls to 0 on the tenth.
    self.drillBoostFrames = self.drillMaxBoostFrames / 4;
    --self.dashes;
    self.dashCD = self.maxDashCD;
    atLeast(self.recoveryFrames, 7);

    screenShake(10, 20);
    restartSound(snRailBoost);
    launchBurst(self, self.x, self.y, 2, self.drillAngleTo);
    showThrust(self);
}

// Entering it costs a dash, unless she has only just dived in or let go.
void switchBreakMode(Player& self) {
    const bool free = self.drillBreakLeewayFrames > 0, held = holdsBreakButton(self);
    // Asking for !drillBreak makes her pay once per press and not on each frame that she holds on.
    // It also spares the hyper form, for which holdInDrill has already set drillBreak in this
    // frame.
    const bool buys = held && !free && !self.drillBreak && self.dashes >= 1;
    if (buys) boostWithDash(self);
    // Break mode lasts only as long as a button is held. Letting go ends it at once, and after the
    // leeway has run out the next press costs a dash again.
    self.drillBreak = held && (free || buys || self.drillBreak);
}

// Gives the speed that a boost adds in this frame.
Real runBreakMode(Player& self) {
    Real bonus = 0;
    if (self.drillBoostFrames > 0) {
        // A running boost keeps break mode on whatever the buttons say. Only when it has run out
        // does switchBreakMode look at them again.
        self.drillBreak = true;
        self.drillSpeed = self.drillMaxSpeed;
        bonus = 0.75 * self.drillMaxSpeed * --self.drillBoostFrames / self.drillMaxBoostFrames;
    } else if (!self.drillJump) {
        switchBreakMode(self);
    }
    if (!self.drillJump && (self.drillMomentum || self.drillBreak) && everyNth(self, 20)) showThrust(self);
    return bonus;
}

// --- After the move is settled ---

void leadCamera(const Player& self, Real speed) {
    constexpr Real feeler = 4, verticalShare = 0.56;
    // At drillBaseSpeed the camera leads by 256 underground and by 384 in the arc. The clamp keeps
    // the underground lead between 128 and 448.
    const Real lead = clamp(speed / self.drillBaseSpeed, 0.5, 1.75) * (self.drillJump ? 384 : 256);
    // bendDown lets drillDirY grow far past 1 in the arc, and without the clamp the camera would
    // run off downward with it.
    const Real down = clamp(self.drillDirY, -1, 1);
    oCamera& view = camera();
    if (touching<trigCameraFocus>(view)) return;

    if (!blocked(self, feeler * self.drillDirX, 0) && !touching<trigCameraFocusV>(view)) {
        view.tempOffsetX = lead * self.drillDirX;
    }
    if (!blocked(self, 0, feeler * down) && !touching<trigCameraFocusH>(view)) {
        view.tempOffsetY = lead * verticalShare * down;
    }
}

// Closes a quarter of the gap each frame. A gap of 90 degrees is down to about 5.07 after ten
// frames and snaps shut on the eleventh.
void easeAngle(Player& self) {
    self.drillAngle += 0.25 * turnBetween(self.drillAngle, self.drillAngleTo);
    if (abs(turnBetween(self.drillAngle, self.drillAngleTo)) <= 5) self.drillAngle = self.drillAngleTo;
}

// Has to run after the move, since boreOn and flyDrillJump overwrite velX and velY and would lose
// the push. A stop holds for as long as control is withheld, and still covers the frame in which
// it is lifted.
void obeyOutsiders(Player& self) {
    if (self.drillZeroSpeed) {
        self.velX = self.velY = self.drillSpeed = 0;
        self.drillZeroSpeed = !self.hasControl || self.noControlFrames > 0;
    }
    self.velX += self.drillAddlX;
    self.velY += self.drillAddlY;
    damp(self.drillAddlX, 0.85);
    damp(self.drillAddlY, 0.85);
}

}  // namespace

bool isInSoftGround(const Player& self) { return touching<oDrillZone>(self) && !touchingSolid(self); }

// One frame of the drill: steer, settle the speed, then let either flyDrillJump or boreOn turn
// direction and speed into velocity. `drillJump` tells the two modes apart. drillSprite comes
// before throttle, which may replace its sprite with the idle one.
void PlayerGimmick_Drill(Player& self) {
    holdInDrill(self);
    self.gimmickSprite = drillSprite(self);
    whirr(self);

    if (self.hasControl && !self.drillJump && !self.atGoal) {
        throttle(self);
        aim(self);
    }
    // In the arc bendDown owns the direction. Easing toward the old targets would undo its curve.
    if (!self.drillJump) turn(self);
    faceDrill(self);
    // Read before runBreakMode, so a dash bought there raises the speed only from the next frame
    // on.
    Real speed = self.drillSpeed;
    speed += runBreakMode(self);

    // Losing touch with drillable ground is what starts the arc: flyDrillJump then finds drillJump
    // still false and breaks out. Once begun, the arc goes on even over drillable ground until
    // diveBackIn clears the flag, and boreOn takes over a frame later. With ignoreCollision she
    // bores on wherever she is.
    if (!self.ignoreCollision && (self.drillJump || !touching<oDrillZone>(self))) {
        flyDrillJump(self, speed);
    } else {
        boreOn(self, speed);
    }

    // A blast inside flyDrillJump ends the gimmick, and then angle and camera are no longer the
    // drill's to move.
    if (self.state == PLAYER_STATE_GIMMICK) {
        easeAngle(self);
        leadCamera(self, speed);
    }
    obeyOutsiders(self);
}
NAME_SCRIPT(PlayerGimmick_Drill, "DRILL");

}  // namespace qp
