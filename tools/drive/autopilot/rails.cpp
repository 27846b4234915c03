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

}  // namespace

bool changeRails(const oPlayer& pyxa, Hands& hands) {
    if (!PlayerIsGrinding()) return false;
    const std::vector<RailAbove> rails = railsAcross(pyxa.x);
    const Real feet = pyxa.box().bottom;
    const auto mine = std::ranges::find_if(rails, [&](const RailAbove& rail) { return abs(rail.y - feet) <= onIt; });
    if (rails.size() < 2 || mine == rails.end() || !endangered(pyxa, mine->y)) return false;

    const RailAbove* clear = nullptr;
    for (const RailAbove& rail : rails) {
        const bool reachable = rail.y < mine->y || mine->canDrop;
        if (&rail == &*mine || !reachable || endangered(pyxa, rail.y)) continue;
        if (!clear || abs(rail.y - mine->y) < abs(clear->y - mine->y)) clear = &rail;
    }
    if (!clear) return false;
    hands.steer(0, clear->y > mine->y ? 1 : 0);
    hands.jump();
    return true;
}

bool getMovingAgain(const oPlayer& pyxa, int way, int stalled, Hands& hands) {
    constexpr int patience = 60;  // the route may have a move of its own for this spot
    if (!PlayerIsGrinding() || way == 0 || stalled < patience || pyxa.grindSpeed * way > 0) return false;
    hands.steer(way);
    pyxa.dashes >= pyxa.maxDashes ? hands.dash() : hands.jump(Hands::hop);
    return true;
}

}  // namespace qp::drive
