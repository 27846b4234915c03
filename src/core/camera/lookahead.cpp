/*
 * Each call to aimAhead shifts the camera's aim, xTo and yTo, from the point the caller left there
 * to one ahead of the player. It settles suppression and smoothing first, turns speed, state and
 * zoom into a reach, lets a band replace the axis it holds, then adds the offsets and the lead.
 * Because it mostly adds to the aim, the aim must be set afresh before the call. Nothing moves the
 * camera itself here.
 */
#include "core/camera/lookahead.h"

#include "combat/moves.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"

namespace qp {
namespace {

// The flag is cleared whenever no frames are left, so whoever sets ignoreLookahead must also set
// ignoreLookaheadFrames. The gimmick state needs no frames, as it raises the flag again after the
// clearing.
void updateSuppression(oCamera& self, const Player& pyxa) {
    countDown(self.ignoreLookaheadFrames);
    if (self.ignoreLookaheadFrames <= 0) self.ignoreLookahead = false;
    if (pyxa.state == PLAYER_STATE_GIMMICK && !ridesRail(pyxa)) self.ignoreLookahead = true;
}

// How far ahead of her the camera may look, before the zoom scales it.
Real reachOf(const oCamera& self, const Player& pyxa, const CameraBands& bands) {
    constexpr Real baseReach = 224, maxReach = 448, bandReach = 32;
    if (self.ignoreLookahead) return 0;

    const Real speed = abs(pyxa.velX + pyxa.addlX);
    const bool momentum = pyxa.carriesMomentum() && speed >= pyxa.runSpeed - 2;
    const bool running = momentum && (pyxa.state == PLAYER_STATE_FREE || pyxa.state == PLAYER_STATE_ATTACK);
    const bool carried = pyxa.forceRun || ridesRail(pyxa);
    const bool onWall = pyxa.state == PLAYER_STATE_CLING || pyxa.state == PLAYER_STATE_WALLJUMP;

    // At a settled zoom of 0.5 or more, this division cancels the later multiplication by zoom:
    // 448 * 0.5 and 224 * 1 are both 224 room pixels. Below 0.5 the lead shrinks with the view, to
    // 448 * 0.25 = 112 at 0.25.
    Real reach = baseReach / max(0.5, self.currentZoom);
    if (!onWall && (carried || (running && speed > pyxa.walkSpeed && !PlayerIsMeteorSpinning()))) {
        reach *= 1.35;
        if (!carried && speed > pyxa.walkSpeed + 2) {
            const Real walkShare = ratio(pyxa.walkSpeed, pyxa.runSpeed);
            // With walkSpeed at half of runSpeed and both zooms at 0.5, 604.8 becomes 604.8 * 1.75
            // + 32 = 1090.4, and the cap at the end cuts that to 896.
            reach = reach * (1 + 1.5 * walkShare) + 64 * (0.5 / max(0.5, self.zoom)) * walkShare;
        }
        if (running) reach *= 1.2;
    }
    // aimAhead adds no lead in x while x is held, so this small reach only limits slopeLift.
    if (bands.holdsX) reach = bandReach;
    if (!pyxa.forceRun && pyxa.state == PLAYER_STATE_ATTACK && !momentum) reach *= 0.5;
    return min(reach, maxReach / self.currentZoom);
}

// Looks up the hill that she is running up, and down the one she is running down.
Real slopeLift(const Player& pyxa, Real reach) {
    const Real speed = abs(pyxa.velX + pyxa.addlX);
    if (!pyxa.onGround || speed < pyxa.walkSpeed) return 0;
    return -sinDeg(pyxa.slopeAngle) * 0.67 * reach * min(1, ratio(speed, pyxa.runSpeed));
}

// The further she has got from the camera, the harder it pulls.
void setCatchUp(oCamera& self, const Player& pyxa) {
    constexpr Real far = 128;
    const Real gap = gapBetween(pyxa, self.x, self.y);
    self.scrollTimeCoeff = gap >= far / self.currentZoom ? 0.5 : 1;
    if (pyxa.noControlFrames <= 0) {
        self.scrollTime = self.baseScrollTime * clamp(gap / (screenWidth * self.currentZoom), 0.5, 2);
    }
}

// Only her own speed makes it look ahead: what carries her while she stands still does not.
Real leadX(const Player& pyxa, Real velocity, Real reach) {
    if (abs(pyxa.velX) < 1) return 0;
    // Half of walkSpeed gives 0.6 of the reach, and 0.9 of it already gives the whole.
    return sign(velocity) * reach * (min(0.9, ratio(abs(velocity), pyxa.walkSpeed)) + 0.1);
}

// In room pixels.
Real leadY(const oCamera& self, const Player& pyxa, Real velocity, Real lift) {
    constexpr Real framesAhead = 16, forcedClimbReach = 448;
    const bool forcedClimb = pyxa.wallRun && pyxa.forceRun;

    // Below a speed of 5 the extra is a fixed 8, whichever way she moves; on the ground the min
    // with 0 below removes it.
    Real extra = abs(velocity) >= 12 ? 128 * sign(velocity) : abs(velocity) >= 5 ? 64 * sign(velocity) : 8;
    if (forcedClimb) extra = forcedClimbReach * self.zoom;
    if (self.ignoreLookahead || pyxa.forceFall) extra = 0;
    if (pyxa.onGround) extra = min(extra, 0);
    extra += lift;
    if (self.zoom >= 1 && !pyxa.wallRun && !pyxa.onGround) extra *= 0.25;

    // Falling at 12 in the air with a zoom of 0.5 gives (192 + 128) * 0.5 = 160.
    Real lead = ((abs(velocity) >= 1 ? velocity * framesAhead : 0) + extra) * self.zoom;
    if (forcedClimb && pyxa.state == PLAYER_STATE_CLING) lead -= extra + 32;
    return lead;
}

// Up or down must be held through 12 steps of standing still before the 13th shifts the aim.
// Letting go, moving or leaving the free state resets both the wait and the offset at once.
void lookUpOrDown(oCamera& self, const Player& pyxa, Real maxVertOffset) {
    const bool standing = pyxa.onGround && pyxa.state == PLAYER_STATE_FREE && pyxa.velX == 0;
    if (!standing || !(pyxa.key_up || pyxa.key_down)) {
        self.cameraVertTimer = self.maxVertTimer;
        self.cameraVertOff = 0;
    } else if (self.cameraVertTimer > 0) {
        --self.cameraVertTimer;
    } else {
        self.cameraVertOff = maxVertOffset * pyxa.heldY() * self.zoom;
    }
    self.yTo += self.cameraVertOff;
}

}  // namespace

bool ridesRail(const Player& pyxa) {
    return (PlayerIsGrinding() && !PlayerIsBoarding() && !PlayerIsMeteorSpinning()) ||
           inGimmick(pyxa, PlayerGimmick_Ramp);
}

void aimAhead(oCamera& self, const Player& pyxa, const CameraBands& bands) {
    constexpr Real lookReach = 256, lookReachInBand = 96;
    // This must precede reachOf and the test for still, which both read ignoreLookahead.
    updateSuppression(self, pyxa);
    setCatchUp(self, pyxa);
    const Real reach = reachOf(self, pyxa, bands);

    // The band replaces the aim before the offsets are added, so they still shift a held axis.
    if (bands.holdsX) self.xTo = bands.holdsX->x;
    if (bands.holdsY) self.yTo = bands.holdsY->y;
    self.xTo += self.tempOffsetX + self.debugOffsetX;
    self.yTo += self.tempOffsetY + self.debugOffsetY;

    const bool still = self.ignoreLookahead || (inHitstop() && !pyxa.hitstopIgnore && !pyxa.forceRun);
    if (!bands.holdsX) self.xTo += leadX(pyxa, still ? 0 : pyxa.velX + pyxa.addlX, reach) * self.zoom;
    if (!bands.holdsY) self.yTo += leadY(self, pyxa, still ? 0 : pyxa.velY + pyxa.addlY, slopeLift(pyxa, reach));
    lookUpOrDown(self, pyxa, bands.holdsY ? lookReachInBand : lookReach);
}

}  // namespace qp
