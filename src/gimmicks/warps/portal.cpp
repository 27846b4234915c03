/*
 * Carries the player from an entrance to the exit it is wired to while hitstop holds the rest of
 * the game. The entrance finds the exit and saves her motion, sprite and ride in the player's
 * portal fields. From then on PlayerGimmick_Portal runs the passage step by step, with
 * portalFrames as its clock. At the end the saved motion is turned to the exit's facing and
 * written back. Saving has to come before the portal gimmick takes her over, and the saved ride
 * must be used before wakeWorld clears it.
 */
#include "gimmicks/warps/portal.h"

#include "art/gimmicks/warps.h"
#include "enemies/goto.h"
#include "gimmicks/heading.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/ride_kit.h"
#include "gimmicks/zones/dash_zone.h"
#include "sound/stage.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

// Marks on portalFrames. cross tests the last three with ==, so the counter has to land on each of
// them exactly.
constexpr int swallowedFrame = 6, movedFrame = 18, shownFrame = 30, leaveFrame = 42;

// --- Going in ---

oPortal_orange* findExit(const oPortal_blue& self) {
    // A wire that touches no exit is passed over for the next nearest. If none of them leads to
    // one, the result is null and the entrance does nothing.
    for (const oButtonWire* wire : allTouching<oButtonWire>(self, Order::Nearest)) {
        if (oPortal_orange* exit = touching<oPortal_orange>(*wire)) return exit;
    }
    return nullptr;
}

// The speed of the ride that she is on, if it has one of its own.
Real* rideSpeed(Player& pyxa) {
    if (pyxa.gimmickScript == PlayerGimmick_Board) return &pyxa.boardSpeed;
    if (pyxa.gimmickScript == PlayerGimmick_Grind) return &pyxa.grindSpeed;
    if (pyxa.gimmickScript == PlayerGimmick_Drill) return &pyxa.drillSpeed;
    return nullptr;
}

// Saves a ride to be resumed at the exit. Without one the saved state is left alone; it is empty
// after wakeWorld, and resumeRide takes that as no ride. A cannon shot has no speed field here, so
// it saves 0.
void rememberRide(Player& pyxa) {
    const Real* speed = pyxa.state == PLAYER_STATE_GIMMICK ? rideSpeed(pyxa) : nullptr;
    if (!speed && !inGimmick(pyxa, PlayerGimmick_RailCannonShot)) return;
    pyxa.portalPrevState = pyxa.state;
    pyxa.portalPrevScript = pyxa.gimmickScript;
    pyxa.portalPrevGimmickSpeed = speed ? *speed : 0;
}

void rememberMotion(Player& pyxa) {
    pyxa.portalVX = pyxa.velX;
    pyxa.portalVY = pyxa.velY;
    pyxa.portalAX = pyxa.addlX;
    pyxa.portalAY = pyxa.addlY;
    pyxa.portalVelocity = lengthOf(pyxa.velX, pyxa.velY);
    pyxa.portalImpulse = lengthOf(pyxa.addlX, pyxa.addlY);
    debugLog(fmt::format("Going into portal: {} | {} | {} | {}", pyxa.velX, pyxa.velY, pyxa.addlX, pyxa.addlY));
    debugLog(fmt::format("Angular vel & impulse: {} | {}", pyxa.portalVelocity, pyxa.portalImpulse));
    if (pyxa.state != PLAYER_STATE_DASH) return;

    // She comes out of it on foot, so nothing would slow a dash's speed down.
    const Real cap = pyxa.momentumFrames > 0 ? 14 : 10;
    // The length and the components are capped separately. A dash of 9 by 9 without momentum
    // frames has a length of about 12.7, saved as 10, while both components stay at 9. shootOut
    // uses one form or the other.
    pyxa.portalVelocity = min(pyxa.portalVelocity, cap);
    pyxa.portalVX = clamp(pyxa.portalVX, -cap, cap);
    pyxa.portalVY = clamp(pyxa.portalVY, -cap, cap);
}

void enter(Player& pyxa, const oPortal_blue& entrance, oPortal_orange& exit) {
    exit.cooldown = exit.maxCooldown;
    rememberRide(pyxa);
    rememberMotion(pyxa);
    pyxa.portalPrevSprite = pyxa.sprite;
    pyxa.portalPrevImg = pyxa.animFrame;
    pyxa.portalOverrideSprite = pyxa.overrideSprite;
    // What was left of an earlier hitstop, but at least 2 frames, is kept for wakeWorld to put
    // back.
    pyxa.portalHitstopFrames = max(std::exchange(globals().hitstopFrames, 10), 2);

    startGimmick(pyxa, PlayerGimmick_Portal);
    pyxa.portalID = exit;
    pyxa.portalFrames = 0;
    pyxa.portalX = entrance.x;
    pyxa.portalY = entrance.y;
    pyxa.portalXD = entrance.xDir;
    pyxa.portalYD = entrance.yDir;
    pyxa.isJumping = false;
    pyxa.skipStepChecks = pyxa.hitstopIgnore = pyxa.iFrames = true;
    atLeast(pyxa.recoveryFrames, 20);
    effectOn(pyxa, sPortalSwallow, {.follow = pyxa});
}

// --- On the way ---

void holdWorldStill(Player& self) {
    PlayerFreeze();
    // Renewed in every step of the passage, so the hitstop cannot run out before she leaves. She
    // is exempted from it by hitstopIgnore.
    raiseHitstop(5);
    keepMomentumAlive(self);
    self.windIgnoreFrames = 5;
    atLeast(self.noControlFrames, 2);
    atLeast(self.recoveryFrames, 25);
    self.hitstopIgnore = self.iFrames = self.ignoreCollision = self.ignoreKnockback = true;
    self.onGround = false;
    self.gimmickSprite = ballPose.of(self);
}

void blink(Player& self, Sprite effect, Real opacity) {
    playSound(snLandMineStart);
    screenShake(10, 10);
    effectOn(self, effect);
    self.opacity = opacity;
}

void drawIn(Player& self) {
    PlayerGotoPosition(self.portalX, self.portalY, {.rate = 10, .minSpeed = 1, .snapDist = 16, .maxSpeed = 5});
    // Held at 5, which the caller's increment makes 6, so the next step comes back here however
    // long the pull takes. Once she is within 8 of the centre the counter is set to 6, ends the
    // step as 7 and so hands over to cross.
    self.portalFrames = min(self.portalFrames, swallowedFrame - 1);
    if (distanceBetween(self.x, self.y, self.portalX, self.portalY) > 8) return;

    self.x = self.portalX;
    self.y = self.portalY;
    self.portalFrames = swallowedFrame;
    blink(self, sPortalVanish, 0);
}

// Works from the counter as it stood when the step began. While she is off screen, 28 and 29 are
// put back to 27 and the caller's increment makes that 28, so shownFrame has to wait for the
// camera.
void cross(Player& self, oPortal_orange& exit) {
    const Real t = self.portalFrames;
    if (t == movedFrame) {
        self.x = exit.x;
        self.y = exit.y;
    }
    // She is not let out until the camera has caught up.
    if (t > movedFrame && t < shownFrame && !objectOnscreen(self)) self.portalFrames = min(t, shownFrame - 3);
    if (t == shownFrame) {
        blink(self, sPortalAppear, 1);
        exit.cooldown = exit.maxCooldown;
    }
    // The caller's increment makes this 1, no longer above swallowedFrame, so the next step finds
    // her touching the exit and calls leave.
    if (t == leaveFrame) self.portalFrames = 0;
}

// --- Coming out ---

void resumeShot(Player& self, const Portal& exit) {
    debugLog("cannon portal");
    self.cannonDirX = headingOf(exit.rotation).x;
    self.cannonDirY = headingOf(exit.rotation).y;
    self.cannonShotTime = 300;
    self.cannonShotSpeed = 19.2;
    if (!self.cannonShotFX) giveShotAura(self, 0);
    if (self.cannonShotFX) self.cannonShotFX->loopsLeft += 3;
}

void resumeRide(Player& self, const Portal& exit) {
    if (self.portalPrevState != PLAYER_STATE_GIMMICK) return endGimmick(self);

    self.gimmickScript = self.portalPrevScript;
    // The script has to be restored first, because rideSpeed picks the field by it. For a cannon
    // shot it gives null and the saved 0 is not used.
    if (Real* speed = rideSpeed(self)) *speed = self.portalPrevGimmickSpeed;
    if (self.gimmickScript == PlayerGimmick_RailCannonShot) resumeShot(self, exit);
    if (self.gimmickScript == PlayerGimmick_Drill) {
        self.drillDirX = self.drillDirXTo = exit.xDir;
        self.drillDirY = self.drillDirYTo = exit.yDir;
    }
}

void shootOut(Player& self, const Portal& exit) {
    // Portals on the same axis keep X as X and Y as Y, while a level one and an upright one swap
    // them: going in at velX 8 through one that faces right and out of one that faces up, velY is
    // made from the 8. In the remaining slanted cases only the overall speed is kept and laid
    // along the exit's angle.
    const bool alike = abs(self.portalXD) == abs(exit.xDir) && abs(self.portalYD) == abs(exit.yDir);
    const bool onAxes = self.portalXD * self.portalYD == 0 && exit.xDir * exit.yDir == 0;
    if (alike || onAxes) {
        self.velX = turnedTo(alike ? self.portalVX : self.portalVY, exit.xDir);
        self.velY = turnedTo(alike ? self.portalVY : self.portalVX, exit.yDir);
        self.addlX = turnedTo(alike ? self.portalAX : self.portalAY, exit.xDir);
        self.addlY = turnedTo(alike ? self.portalAY : self.portalAX, exit.yDir);
    } else {
        self.velX = alongX(self.portalVelocity, exit.rotation);
        self.velY = alongY(self.portalVelocity, exit.rotation);
        self.addlX = alongX(self.portalImpulse, exit.rotation);
        self.addlY = alongY(self.portalImpulse, exit.rotation);
    }
}

// Clears the saved ride, so that a later passage made on foot does not resume it, and replaces the
// hitstop raised during the passage with the one saved at the entrance.
void wakeWorld(Player& self) {
    self.portalPrevState.reset();
    self.portalPrevScript = {};
    self.sprite = self.portalPrevSprite;
    self.animFrame = self.portalPrevImg;
    self.overrideSprite = self.portalOverrideSprite;
    self.grav = self.baseGrav;
    self.skipStepChecks = self.ignoreKnockback = self.ignoreCollision = false;
    globals().hitstopFrames = self.portalHitstopFrames;
}

void leave(Player& self, const Portal& exit) {
    self.x = exit.x;
    self.y = exit.y;
    resumeRide(self, exit);
    shootOut(self, exit);
    effectOn(self, sDashBurst, {.rotation = exit.rotation});
    wakeWorld(self);
    if (!touching<oDashzone>(exit)) return;

    // An exit that touches a dash zone sends her off in a dash, whatever ride was just resumed.
    // The dash's first step is run here by hand.
    self.state = PLAYER_STATE_DASH;
    self.dashFrames = 1;
    self.dashDirX = exit.xDir;
    self.dashDirY = exit.yDir;
    self.dashSpeed = self.maxDashSpeed / 2;
    PlayerState_Dash(self);
}

}  // namespace

// Tells the phases apart by portalFrames and by whether she touches the exit. Up to 6 and away
// from the exit she is drawn in, and above 6 she is in transit. When the counter has gone back to
// 1 she is standing on the exit and leaves. If the exit is gone, she is released where she is.
void PlayerGimmick_Portal(Player& self) {
    auto* exit = as<oPortal_orange>(self.portalID.get());
    if (!exit) {
        wakeWorld(self);
        return letGo(self);
    }

    holdWorldStill(self);
    if (self.portalFrames > swallowedFrame) {
        cross(self, *exit);
    } else if (overlaps(self, *exit)) {
        return leave(self, *exit);
    } else {
        drawIn(self);
    }
    ++self.portalFrames;
}

void Portal::step() {
    // The sign of the horizontal scale reverses the direction, so a mirrored portal at rotation 0
    // faces left.
    xDir = alongX(sign(scaleX), rotation);
    yDir = alongY(sign(scaleX), rotation);
}

oPortal_blue::oPortal_blue() { sprite = sPortal_blue; }

void oPortal_blue::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || (inHitstop() && !pyxa->hitstopIgnore)) return;
    Portal::step();
    // Entering a second time would set portalFrames back to 0 and overwrite the saved motion.
    if (!overlaps(*this, *pyxa) || PlayerIsWarping()) return;
    if (oPortal_orange* exit = findExit(*this)) enter(*pyxa, *this, *exit);
}

oPortal_orange::oPortal_orange() { sprite = sPortal_orange; }

void oPortal_orange::step() {
    Portal::step();
    sprite = cooldown > 0 ? sPortal_use : sPortal_orange;
    // The countdown waits until she is off the exit, so it still looks in use for a moment after
    // she has gone.
    if (!touching<oPlayer>(*this)) countDown(cooldown);
}

REGISTER_KIND(oPortal_blue);
REGISTER_KIND(oPortal_orange);

}  // namespace qp
