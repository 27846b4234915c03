#include "drive/autopilot/drift.h"

#include "bosses/dedezuzar/dedezuzar.h"
#include "drive/autopilot/legs.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/zones/dash_zone.h"
#include "player/player.h"
#include "player/terrain.h"

namespace qp::drive {
namespace {

constexpr Real readyFrom = 320;  // how near a column has to come before she makes ready for it
constexpr Real dashFrom = 56;    // how near a dash zone has to come before she dashes into it
constexpr Real grace = 4;        // of overlap that a cell's edge forgives

struct Cell {
    Box box;
    bool dashZone;
};

// The column that is next to reach her, or still passing her: the blocks and dash zones that slide with it.
std::vector<Cell> nextColumn(const Box& body) {
    constexpr Real sameColumn = 48;
    std::vector<Cell> cells;
    for (const oWaterBossBlock& block : each<oWaterBossBlock>()) {
        if (block.addlX < 0) cells.push_back({block.box(), false});
    }
    for (const oDashzone& zone : each<oDashzone>()) {
        if (zone.addlX < 0) cells.push_back({zone.box(), true});
    }
    std::erase_if(cells, [&](const Cell& cell) { return cell.box.right < body.left; });
    const auto nearest = std::ranges::min_element(cells, {}, [](const Cell& cell) { return cell.box.left; });
    if (nearest == cells.end() || nearest->box.left - body.right > readyFrom) return {};
    const Real left = nearest->box.left;
    std::erase_if(cells, [&](const Cell& cell) { return abs(cell.box.left - left) > sameColumn; });
    return cells;
}

// The heights she could stand at, right where she is: the tops of the ground and of the platforms she can land on.
std::vector<Real> floorsAt(Real x) {
    constexpr Real step = 8;
    std::vector<Real> floors;
    for (const oJumpThru& platform : each<oJumpThru>()) {
        const Box top = platform.box();
        if (top.left <= x && top.right >= x) floors.push_back(top.top);
    }
    const Layer* terrain = findLayer(collisionLayer);
    bool wasSolid = true;
    for (Real y = 0; terrain && y < roomHeight(); y += step) {
        const bool solid = touchesTiles(Probe::point(x, y), terrain->tiles);
        if (solid && !wasSolid) floors.push_back(y);
        wasSolid = solid;
    }
    return floors;
}

enum class Way { shut, dash, open };

// How a body that spans those heights gets through the column: not at all, by a dash, or just by standing there.
Way wayThrough(std::span<const Cell> column, Real top, Real bottom) {
    Way way = Way::open;
    for (const Cell& cell : column) {
        if (cell.box.bottom <= top + grace || cell.box.top >= bottom - grace) continue;
        if (!cell.dashZone) return Way::shut;
        way = Way::dash;
    }
    return way;
}

// In the air she dashes at a node that is about to pass her within a dash's reach.
bool dashFor(const oPlayer& pyxa, Hands& hands) {
    constexpr Real reach = 96;
    const bool free = pyxa.state == PLAYER_STATE_FREE || pyxa.state == PLAYER_STATE_ATTACK;
    if (!free || pyxa.dashes < 1 || pyxa.dodgeCD > 0) return false;
    const Box body = pyxa.box();
    const Real herSpeed = pyxa.velX + pyxa.addlX;
    for (const oNode& node : each<oNode>()) {
        const Real gap = node.x - pyxa.x, closing = herSpeed - node.addlX;
        const bool inHerWay = node.y >= body.top && node.y <= body.bottom;
        if (node.addlX == 0 || gap * closing <= 0 || inHerWay) continue;
        if (distanceBetween(pyxa.x, body.midY(), node.x, node.y) > reach) continue;
        aimAt(pyxa, node.x, node.y, hands);
        hands.dash();
        return true;
    }
    return false;
}

}  // namespace

bool meetWall(const oPlayer& pyxa, Hands& hands) {
    const Box body = pyxa.box();
    const std::vector<Cell> column = nextColumn(body);
    if (column.empty() || pyxa.state == PLAYER_STATE_DASH) return false;
    const Real gap = column.front().box.left - body.right;
    const Way here = wayThrough(column, body.top, body.bottom);

    if (here == Way::dash && gap <= dashFrom && gap > -grace) {
        if (pyxa.dashes < 1) return false;
        hands.steer(1, 0);
        hands.dash();
        return true;
    }
    if (here != Way::shut || !pyxa.onGround || gap < 0) return false;

    // Another floor, through which the column lets her, and as near to hers as can be: an open cell before a dash.
    const Real height = body.bottom - body.top, feet = body.bottom;
    std::optional<Real> best;
    Way bestWay = Way::shut;
    for (const Real floor : floorsAt(pyxa.x)) {
        const Way way = wayThrough(column, floor - height, floor);
        if (way == Way::shut || (way == Way::dash && pyxa.dashes < 1)) continue;
        const auto cost = [&](Real at, Way by) { return abs(at - feet) + (by == Way::dash ? 64 : 0); };
        if (!best || cost(floor, way) < cost(*best, bestWay)) best = floor, bestWay = way;
    }
    if (!best || abs(*best - feet) < 1) return false;
    if (*best > feet) {
        hands.steer(0, 1);
        hands.jump(Hands::hop);
    } else {
        hands.steer(0);
        hands.jump();
    }
    return true;
}

bool meetNode(const oPlayer& pyxa, Hands& hands) {
    constexpr Real highest = 250;   // above her feet: about what a full jump brings her head up to
    constexpr Real riseSpeed = 11;  // a jump's mean speed on the way up
    constexpr int lead = 2, soonest = 20, latest = 120;
    if (!pyxa.onGround && dashFor(pyxa, hands)) return true;
    if (!pyxa.onGround || (pyxa.state != PLAYER_STATE_FREE && pyxa.state != PLAYER_STATE_ATTACK)) return false;
    const Box body = pyxa.box();
    const Real herSpeed = pyxa.velX + pyxa.addlX;
    const auto withinAJump = [&](Real feet, Real y) { return y < feet && feet - y <= highest; };

    const oNode* nextOutOfReach = nullptr;
    Real nextIn = latest;
    for (const oNode& node : each<oNode>()) {
        const Real closing = herSpeed - node.addlX, gap = node.x - pyxa.x;
        if (node.addlX == 0 || gap * closing <= 0) continue;
        const Real meetsIn = gap / closing, rise = body.top - node.y;
        if (node.y >= body.top && node.y <= body.bottom) continue;  // it comes to her
        if (rise > 0 && withinAJump(body.bottom, node.y)) {
            if (abs(meetsIn - (rise / riseSpeed + lead)) >= 1) continue;
            hands.jump();
            return true;
        }
        if (meetsIn >= soonest && meetsIn < nextIn) nextOutOfReach = &node, nextIn = meetsIn;
    }
    if (!nextOutOfReach) return false;

    // Out of her reach from where she stands: she goes up or down to the nearest floor from which she can meet it.
    std::optional<Real> best;
    for (const Real floor : floorsAt(pyxa.x)) {
        const bool nearer = !best || abs(floor - body.bottom) < abs(*best - body.bottom);
        if (withinAJump(floor, nextOutOfReach->y) && nearer) best = floor;
    }
    if (!best || abs(*best - body.bottom) < 1) return false;
    if (*best > body.bottom) {
        hands.steer(0, 1);
        hands.jump(Hands::hop);
    } else {
        hands.jump();
    }
    return true;
}

}  // namespace qp::drive
