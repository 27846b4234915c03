/*
 * While a zone touches her, it makes her run, fall or hang in the air by writing straight into her
 * speeds and flags. Each step first passes the conditions that switch the zone off, then drives
 * the sideways and the vertical axis in turn, so one zone may do both. The sideways drive tells
 * feet, board and rail apart. What she brings along matters: stored momentum faster than the
 * zone's push keeps her out of the sideways drive.
 */
#include "art/fx/common.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/wind.h"
#include "player/looks.h"
#include "stage/zones/zones.h"

namespace qp {
namespace {

bool outrunsZone(const oForceRun& self, const Player& pyxa) {
    // Clinging or wall running she never counts as faster. Otherwise a push of 7 yields to a
    // stored momentum of 9, but not to 6 or to -9.
    if (pyxa.state == PLAYER_STATE_CLING || pyxa.wallRun) return false;
    return sign(pyxa.storedMomentum) == sign(self.strengthX) && abs(pyxa.storedMomentum) > abs(self.strengthX);
}

void runOnFoot(const oForceRun& self, Player& pyxa, int way) {
    constexpr Real heldBack = 0.75;
    if (self.disableWallrun) {
        pyxa.wallRun = pyxa.onWall = false;
        pyxa.clingTimer = 0;
        pyxa.forceRunAntiCling = true;
    }
    atLeast(pyxa.momentumBonus, 9);

    // 1 when she holds the zone's way, -1 when she holds against it: holding left in a zone that
    // goes left gives -1 * -1 = 1.
    const int urge = touching<zoneControlDisable>(pyxa) ? 0 : pyxa.heldX() * way;
    const Real pace = max(abs(self.strengthX), self.freefall ? self.freefallSpeed : pyxa.walkSpeed);
    // With a pace of 7 and a speedUpCoeff of 1.5 this gives 10.5 along the zone, 5.25 against it
    // and 7 with no key.
    pyxa.velX = way * pace * (urge > 0 ? self.speedUpCoeff : urge < 0 ? heldBack : 1);
    // Drift the other way is turned round, not cancelled: at a push of 7, an addlX of -5 becomes 5
    // and one of 2 becomes 3.5.
    pyxa.addlX = way * max(abs(pyxa.addlX), abs(self.strengthX) / 2);
}

void driveAlongRail(const oForceRun& self, Player& pyxa) {
    atLeast(pyxa.grindSpeed, self.grindAccX);
    // This matters only where grindAccX is below zero, since the line before has otherwise lifted
    // the speed that far already.
    if (touching<trigGrindRailStopper>(pyxa) && pyxa.heldX() != -pyxa.facingDir) atLeast(pyxa.grindSpeed, 0);
}

void driveSideways(const oForceRun& self, Player& pyxa) {
    if (pyxa.state == PLAYER_STATE_HIT || pyxa.state == PLAYER_STATE_WALLJUMP || outrunsZone(self, pyxa)) return;

    const int way = sign(self.strengthX);
    const bool boarding = PlayerIsBoarding();
    if (boarding) {
        pyxa.zeroHorzDir = way;
    } else {
        runOnFoot(self, pyxa, way);
    }
    // forceRun is still unset only if no zone was running her yet, so the burst must be decided
    // before the flag is set below.
    if (!pyxa.forceRun && (boarding || (!inHitstop() && pyxa.state != PLAYER_STATE_ATTACK))) {
        effectOn(pyxa, sDashBurst, {.scaleX = way});
    }
    pyxa.face(way);
    pyxa.forceDir = way;
    pyxa.forceRun = true;
    if (PlayerIsGrinding()) driveAlongRail(self, pyxa);
}

bool steersHerself(const Player& pyxa) { return pyxa.state == PLAYER_STATE_FREE || pyxa.state == PLAYER_STATE_ATTACK; }

void holdInFreeFall(oForceRun& self, Player& pyxa) {
    pyxa.grav = 0;
    pyxa.gravTimer = 5;
    if (steersHerself(pyxa) || pyxa.state == PLAYER_STATE_HIT) {
        // The first part cancels her own velY and the second steers. With a freefallSpeed of 7, a
        // velY of 3 and down held, addlY is 4 and the two add up to 7.
        pyxa.addlY = -clamp(pyxa.velY, -self.freefallSpeed, self.freefallSpeed) + self.freefallSpeed * pyxa.heldY();
    } else if (pyxa.state == PLAYER_STATE_DASH) {
        // From the next step on, step() returns early while this counts down, which leaves the
        // dash alone.
        self.ffIgnoreFrames = 4;
    } else if (pyxa.closeToGround) {
        // Negative is up, so this more than outweighs a fall: at a velY of 3 it gives -5, which
        // lifts her by 2.
        pyxa.addlY = -abs(pyxa.velY) - 2;
    }
    pyxa.onGround = false;
}

void driveUpOrDown(oForceRun& self, Player& pyxa) {
    pyxa.forceFall = true;
    if (self.freefall) return holdInFreeFall(self, pyxa);
    // With a strengthY of 8 she can change the speed by 2 either way, from 6 to 10.
    pyxa.addlY = self.strengthY + (steersHerself(pyxa) ? abs(self.strengthY) / 4 * pyxa.heldY() : 0);
}

}  // namespace

void oForceRun::step() {
    if (gameIsPaused() || cutsceneIsActive() || (hyperIgnore && PlayerIsHyper())) return;
    if (freefall && ffIgnoreFrames > 0) return countDown(ffIgnoreFrames);

    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa || pyxa->forceIgnore || PlayerIsWarping() || PlayerIsDrilling()) return;
    if (!ignoreSpeedLines && !any<fxSpeedLines>()) spawn<fxSpeedLines>(pyxa->x, pyxa->y, pyxa->depth);
    if (cosmeticRun) return;

    // This has to come before the sideways drive, because a stored momentum of 0 can no longer
    // outrun the zone.
    if (ignoreMomentum) pyxa->momentumFrames = pyxa->storedMomentum = pyxa->momentumBonus = 0;
    if (strengthX != 0) driveSideways(*this, *pyxa);
    if (strengthY != 0 || freefall) driveUpOrDown(*this, *pyxa);
}

REGISTER_KIND(oForceRun);

}  // namespace qp
