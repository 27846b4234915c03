#include "drive/autopilot/rails.h"

#include <algorithm>
#include <vector>

#include "core/core.h"
#include "enemies/attackable.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/rails/rail.h"
#include "player/player.h"

namespace qp::drive {
namespace {

constexpr Real herHeight = 60, onIt = 8;
constexpr Real markReach = 160;  // a mark this far along a rail still means that stretch

bool inView(const Box& box) {
    const View& shown = view();
    return box.right >= shown.x && box.left <= shown.x + shown.width && box.bottom >= shown.y &&
           box.top <= shown.y + shown.height;
}

// Whether something that hurts stands where she would ride on this rail, or a mark says that something will land there.
bool endangered(const oPlayer& pyxa, Real railY) {
    for (const class_hazard& hazard : each<class_hazard>()) {
        const Box body = hazard.box();
        if (inView(body) && body.bottom > railY - herHeight && body.top < railY) return true;
    }
    for (const DangerMark& mark : each<DangerMark>()) {
        if (abs(mark.y - railY) <= onIt && abs(mark.x - pyxa.x) <= markReach) return true;
    }
    return false;
}

struct RailAbove {
    Real y;
    bool canDrop;
};

std::vector<RailAbove> railsAcross(Real x) {
    std::vector<RailAbove> rails;
    for (const class_rail& rail : each<class_rail>()) {
        const Box span = rail.box();
        if (x >= span.left && x <= span.right) rails.push_back({rail.y, rail.dropRail});
    }
    std::ranges::sort(rails, {}, &RailAbove::y);
    return rails;
}

// The rail under her feet, if she grinds one of these.
const RailAbove* railUnder(const oPlayer& pyxa, const std::vector<RailAbove>& rails) {
    const Real feet = pyxa.box().bottom;
    const auto mine = std::ranges::find_if(rails, [&](const RailAbove& rail) { return abs(rail.y - feet) <= onIt; });
    return mine == rails.end() ? nullptr : &*mine;
}

// Up with a jump, or down through a rail that lets her drop.
bool leapTo(const RailAbove& mine, const RailAbove& other, Hands& hands) {
    if (other.y > mine.y && !mine.canDrop) return false;
    hands.steer(0, other.y > mine.y ? 1 : 0);
    hands.jump();
    return true;
}

}  // namespace

bool rideToFoe(const oPlayer& pyxa, const class_attackable& foe, Hands& hands) {
    // A leap up lands far enough ahead of where it starts that she must set off well short of the foe; a drop lands
    // below her, beside it unless she is right over it. Neither is worth it so far off that the rail may end first.
    constexpr Real leapNearest = 320, dropNearest = 48, furthest = 640;
    const Real ahead = abs(foe.x - pyxa.x);
    if (!PlayerIsGrinding() || foe.type == ENEMY_TYPE_BOSS || ahead > furthest) return false;
    const std::vector<RailAbove> rails = railsAcross(pyxa.x);
    const RailAbove* mine = railUnder(pyxa, rails);
    if (!mine) return false;
    const Box body = foe.box();
    const auto itsRail = std::ranges::find_if(
        rails, [&](const RailAbove& rail) { return rail.y >= body.top && rail.y <= body.bottom + herHeight; });
    if (itsRail == rails.end() || &*itsRail == mine) return false;
    if (ahead < (itsRail->y < mine->y ? leapNearest : dropNearest)) return false;
    return leapTo(*mine, *itsRail, hands);
}

bool changeRails(const oPlayer& pyxa, Hands& hands) {
    if (!PlayerIsGrinding()) return false;
    const std::vector<RailAbove> rails = railsAcross(pyxa.x);
    const RailAbove* mine = railUnder(pyxa, rails);
    if (rails.size() < 2 || !mine || !endangered(pyxa, mine->y)) return false;

    const RailAbove* clear = nullptr;
    for (const RailAbove& rail : rails) {
        const bool reachable = rail.y < mine->y || mine->canDrop;
        if (&rail == mine || !reachable || endangered(pyxa, rail.y)) continue;
        if (!clear || abs(rail.y - mine->y) < abs(clear->y - mine->y)) clear = &rail;
    }
    return clear && leapTo(*mine, *clear, hands);
}

bool getMovingAgain(const oPlayer& pyxa, int way, int stalled, Hands& hands) {
    constexpr int patience = 60;  // the route may have a move of its own for this spot
    if (!PlayerIsGrinding() || way == 0 || stalled < patience || pyxa.grindSpeed * way > 0) return false;
    hands.steer(way);
    pyxa.dashes >= pyxa.maxDashes ? hands.dash() : hands.jump(Hands::hop);
    return true;
}

}  // namespace qp::drive
