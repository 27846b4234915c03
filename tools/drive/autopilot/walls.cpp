#include "drive/autopilot/walls.h"

#include "bosses/dedezuzar/dedezuzar.h"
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
    constexpr int lead = 2;
    if (!pyxa.onGround || pyxa.state != PLAYER_STATE_FREE) return false;
    const Box body = pyxa.box();
    const Real herSpeed = pyxa.velX + pyxa.addlX;
    for (const oNode& node : each<oNode>()) {
        const Real rise = body.top - node.y, closing = herSpeed - node.addlX, gap = node.x - pyxa.x;
        if (node.addlX == 0 || rise <= 0 || body.bottom - node.y > highest || gap * closing <= 0) continue;
        const Real meetsIn = gap / closing, risesIn = rise / riseSpeed + lead;
        if (abs(meetsIn - risesIn) < 1) {
            hands.jump();
            return true;
        }
    }
    return false;
}

}  // namespace qp::drive
