/*
 * Opens drillable ground for the player, hands her to the drill, and runs the things that guide or
 * hem her in. The ground works out its solidity anew in each step: it gives way to a dash, a boost
 * ring or a running drill, and once she overlaps it, startDrilling passes her direction on to the
 * drill script. The door and the forcing area can start that script too. Door, gate and lid shut
 * or open by whether she is drilling and where she is, and they steer her only through her own
 * fields, which the drill reads in its frame.
 */
#include "gimmicks/drill/drill_zone.h"

#include "art/gimmicks/drill.h"
#include "gimmicks/drill/drill.h"
#include "gimmicks/heading.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/looks.h"
#include "gimmicks/ride_kit.h"
#include "gimmicks/zones/forced_dash.h"
#include "sound/gimmicks/machines.h"

namespace qp {
namespace {

// In stopped time, leaning on it is enough.
void takeFromTimeStop(oDrillZone& self, Player& pyxa) {
    constexpr Real reach = 10.56;
    // The sideways reach adds facingDir: facing and holding right gives 11.56. Without a held
    // direction an axis stays 0.
    const Real dx = pyxa.heldX() != 0 ? pyxa.facingDir + reach * pyxa.heldX() : 0, dy = reach * pyxa.heldY();
    if ((dx == 0 && dy == 0) || !overlaps({pyxa, pyxa.x + dx, pyxa.y + dy}, self)) return;
    // Opened first, or the ground itself could count as the obstacle in `blocked`.
    // oDrillZone::step sets `solid` anew right afterwards, so the ground shuts again unless she
    // now dashes or drills.
    self.solid = false;
    if (!blocked(pyxa, dx, dy)) dashFromTimeStop(pyxa, true);
}

bool divesIn(const Player& pyxa) { return pyxa.state == PLAYER_STATE_DASH || inGimmick(pyxa, PlayerGimmick_BoostRing); }

void startDrilling(Player& pyxa) {
    resetSquashStretch(pyxa);
    // Without a dash or boost ring she keeps the direction of her last drilling. Targets and angle
    // are then set equal to it, so that nothing has to ease into place on the first frame.
    if (divesIn(pyxa)) {
        pyxa.drillDirX = pyxa.dashDirX;
        pyxa.drillDirY = pyxa.dashDirY;
    }
    pyxa.drillDirXTo = pyxa.drillDirX;
    pyxa.drillDirYTo = pyxa.drillDirY;
    pyxa.drillAngle = pyxa.drillAngleTo = directionOf(pyxa.drillDirX, pyxa.drillDirY);
    pyxa.drillBreakLeewayFrames = 5;
    if (pyxa.momentumFrames > 0) pyxa.drillMomentum = true;
    if (holdsBreakButton(pyxa)) pyxa.drillBreak = true;

    // The result can be ignored: startGimmick refuses only inside a portal, and oDrillZone::step
    // has ruled that out before calling.
    startGimmick(pyxa, PlayerGimmick_Drill);
    playSound(snDrillStart);
    PlayerCollisionMove(pyxa);
}

// A door in the face of drillable ground, which pulls her in along its angle without a dash.
struct oDrillStart : class_active {
    oDrillStart() { sprite = sDrillDoor; }

    void step() override {
        oPlayer* pyxa = first<oPlayer>();
        if (!pyxa) return;
        // startGimmick stands last because it already changes her state. It must run only once the
        // other tests have passed, and pullIn only if it agreed.
        if (!PlayerIsDrilling() && isApproachedBy(*pyxa) && startGimmick(*pyxa, PlayerGimmick_Drill)) pullIn(*pyxa);
        animFrame = PlayerIsDrilling();
        solid = animFrame == 0;
    }

    bool isApproachedBy(const Player& pyxa) const {
        constexpr Real reach = 48;
        const Heading going = headingOfMotion(pyxa);
        // Her motion must match the door's angle on at least one axis, and the door must lie
        // within 48 along her way.
        return pyxa.state != PLAYER_STATE_HIT && !pyxa.goingToCheckpoint && going.agreesOnAnAxis(headingOf(rotation)) &&
               overlaps({pyxa, pyxa.x + reach * going.x, pyxa.y + reach * going.y}, *this);
    }

    void pullIn(Player& pyxa) const {
        pyxa.x = x;
        pyxa.y = y;
        pyxa.drillDirX = pyxa.drillDirXTo = headingOf(rotation).x;
        pyxa.drillDirY = pyxa.drillDirYTo = headingOf(rotation).y;
        pyxa.drillBoostFrames = 0;
        PlayerDashReset(pyxa);
        PlayerButtonReset(pyxa);
        pyxa.hasControl = false;
        atLeast(pyxa.noControlFrames, 3);
        // Opens the ground at once instead of leaving it to each zone's own step, so that it
        // cannot stop her at the door.
        for (oDrillZone& zone : each<oDrillZone>()) zone.solid = false;
    }
};

// Lets the drill through along its angle, and locks behind it for as long as a gimmick has her.
struct oDrillGate : class_active {
    // Set once she drills through the right way, and kept until the gate opens again. Someone who
    // enters otherwise does not lock it.
    bool canLock = false;

    oDrillGate() { sprite = sDrillGate; }

    void step() override {
        oPlayer* pyxa = first<oPlayer>();
        const bool inside = pyxa && overlaps(*this, *pyxa);
        if (inside) {
            if (PlayerIsDrilling() && headingOfMotion(*pyxa).agreesOnAnAxis(headingOf(rotation))) canLock = true;
            if (canLock) pyxa->noControlFrames = 10;
        }
        // It shuts only when she has left it, so it cannot close on her. On later steps `solid` is
        // already true, which leads to the second branch and opens the gate as soon as no gimmick
        // has her.
        if (!inside && canLock && !solid) {
            solid = true;
        } else if (!pyxa || pyxa->state != PLAYER_STATE_GIMMICK) {
            solid = canLock = false;
        }
        animFrame = bool(solid);
    }
};

bool fallsBackOnto(const oDrillBarrier& self, const Player& pyxa) {
    constexpr int leastHeight = 32;
    // Counts only in the falling part of the arc, and only with more than 32 of clearance: for a
    // lid whose top is at 200, her lower edge must be above 168.
    return pyxa.drillJump && pyxa.velY > 0 && pyxa.box().bottom < self.box().top - leastHeight;
}

}  // namespace

oDrillZone::oDrillZone() { sprite = sDrillZone; }

void oDrillZone::create() {
    class_active::create();
    solid = true;
}

void oDrillZone::step() {
    if (gameIsPaused()) return;
    oPlayer* pyxa = first<oPlayer>();
    if (pyxa && solid && isFreeInTimeStop(*pyxa)) takeFromTimeStop(*this, *pyxa);
    // Has to follow the time stop, whose dash is then seen here in the same step and keeps the
    // ground open.
    solid = pyxa && !PlayerIsDrilling() && !divesIn(*pyxa);

    if (!pyxa || !overlaps(*this, *pyxa)) return;
    if (PlayerIsWarping() || pyxa->ignoreCollision || pyxa->state == PLAYER_STATE_WALLJUMP) return;
    // Opened before the test below, so that only other obstacles in her way can keep the drill
    // from starting. It also frees her if she overlaps the ground without drilling.
    solid = false;
    if (!pyxa->atGoal && !PlayerIsDrilling() && !blocked(*pyxa, pyxa->velX, pyxa->velY)) startDrilling(*pyxa);
}

void oDrillZone::draw() {
    drawPattern(*this, sDrillZone_earth, {});
    drawSelf(*this);
}

void oForceDrill::step() {
    oPlayer* pyxa = touching<oPlayer>(*this);
    // startGimmick is called only if she is not drilling yet. Calling it on every step would hold
    // gimmickFrames near 0, and extendTunnel waits for 3.
    if (!pyxa || (!PlayerIsDrilling() && !startGimmick(*pyxa, PlayerGimmick_Drill))) return;
    if (ignoreMomentum) pyxa->momentumFrames = pyxa->storedMomentum = pyxa->momentumBonus = 0;
    if (xDir != 0) pyxa->forceDrillX = sign(xDir);
    if (yDir != 0) pyxa->forceDrillY = sign(yDir);
    pyxa->forceDrill = true;
}

oDrillBarrier::oDrillBarrier() {
    sprite = sDrillBarrier;
    animSpeed = 0;
}

void oDrillBarrier::step() {
    constexpr Real framesPerStep = 1;
    const oPlayer* pyxa = first<oPlayer>();
    // While she is inside the lid nothing changes, so it does not shut on her.
    if (!pyxa || overlaps(*this, *pyxa) || playIsHalted()) return;

    // Open whenever she is not drilling or is below it. If she drills above it, it keeps its state
    // until she falls back.
    if (!PlayerIsDrilling() || pyxa->y > box().bottom) {
        solid = false;
    } else if (!solid && fallsBackOnto(*this, *pyxa)) {
        solid = true;
        scaleY = 1.5;
    }
    if (std::exchange(forceSolid, false)) solid = visible = true;
    animFrame = Approach(animFrame, solid ? 0 : frameCount() - 1, framesPerStep);
}

void fx_drillTrail::create() {
    fx_layeredTrail::create();
    std::optional<int> frontmost;
    // The smallest depth among all zones wins: with zones at 100 and 60 the tunnel is drawn at 50.
    // With no zone it keeps the depth it was spawned with.
    for (const oDrillZone& zone : each<oDrillZone>()) frontmost = min(frontmost.value_or(zone.depth), zone.depth);
    if (frontmost) depth = *frontmost - 10;
}

REGISTER_KIND(oDrillZone);
REGISTER_KIND(oDrillStart);
REGISTER_KIND(oForceDrill);
REGISTER_KIND(oDrillGate);
REGISTER_KIND(oDrillBarrier);

}  // namespace qp
