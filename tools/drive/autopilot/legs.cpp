#include "drive/autopilot/legs.h"

#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"

namespace qp::drive {
namespace {

constexpr Real closeEnough = 8;
constexpr Real stepHeight = 40;  // a spot no higher than this is on her own level
constexpr Real jumpReach = 140;

bool wallAhead(const oPlayer& pyxa, int way) {
    const Real x = pyxa.x + way * 28;
    return CollisionCheck(pyxa, x, pyxa.y - 30) && CollisionCheck(pyxa, x, pyxa.y - 2);
}

bool floorBelow(Real x, Real fromY, Real depth) {
    return CollisionCheck(Probe::rect(x - 4, fromY, x + 4, fromY + depth));
}

bool gapAhead(const oPlayer& pyxa, int way) {
    return !floorBelow(pyxa.x + way * max(16, 1.5 * abs(pyxa.velX)), pyxa.y, 110);
}

// The wall beside her has an opening at the spot's height, so climbing it is no use.
bool doorwayBelow(const oPlayer& pyxa, int way, Real dy) {
    return dy > stepHeight && !CollisionCheck(pyxa, pyxa.x + way * 40, pyxa.y + dy - 2);
}

// Lets go early enough that she comes to rest over the spot.
int wayToward(const oPlayer& pyxa, Real dx) { return abs(dx) > closeEnough + abs(pyxa.velX) ? sign(dx) : 0; }

void onFoot(const oPlayer& pyxa, Real dx, Real dy, Hands& hands) {
    const int way = wayToward(pyxa, dx);
    hands.steer(way);
    if (way == 0 ? dy > stepHeight : wallAhead(pyxa, way) && doorwayBelow(pyxa, way, dy)) {
        hands.steer(0, 1);
        hands.jump(Hands::hop);
        return;
    }
    const bool overhead = dy < -stepHeight && abs(dx) < jumpReach && (pyxa.slopeAngle <= 0 || way == 0);
    const bool leap = way != 0 && gapAhead(pyxa, way) && dy < 0.4 * abs(dx);
    if (overhead || leap || (way != 0 && wallAhead(pyxa, way))) hands.jump();
}

void onWall(const oPlayer& pyxa, Real dx, Real dy, Hands& hands) {
    const int wall = pyxa.facingDir;
    const bool behind = sign(dx) == -wall && abs(dx) > 48;
    if ((dy > stepHeight && sign(dx) != wall) || doorwayBelow(pyxa, wall, dy)) return hands.steer(-wall, 1);
    if (behind && dy > -jumpReach / 2) {
        hands.steer(-wall);
        return hands.jump();
    }
    hands.steer(wall);
    hands.endJump();
    if (!pyxa.wallRun || pyxa.velY > -3) hands.jump(Hands::hop);
}

void inTheAir(const oPlayer& pyxa, Real dx, Real dy, Hands& hands) {
    const int way = wayToward(pyxa, dx);
    hands.steer(way);
    if (pyxa.state != PLAYER_STATE_FREE || pyxa.dashes < 1 || pyxa.velY < 1) return;

    // Only a fall that has sunk below the spot, with nothing near to land on or run up, is worth a dash.
    const bool wallNear = way != 0 && CollisionCheck(pyxa, pyxa.x + way * 64, pyxa.y - 32);
    const bool justBelow = dy < -closeEnough && abs(dx) < jumpReach;
    const bool overNothing = dy < closeEnough && !floorBelow(pyxa.x + way * 32, pyxa.y, 192);
    if (wallNear || pyxa.closeToGround || !(justBelow || overNothing)) return;
    hands.steer(abs(dx) > 48 ? way : 0, -1);
    hands.dash();
}

// Hung in a free fall, on the jet or in her endless flight, she steers up and down as freely as across.
void adrift(const oPlayer& pyxa, Real dx, Real dy, Hands& hands) {
    hands.steer(wayToward(pyxa, dx), abs(dy) > closeEnough ? sign(dy) : 0);
}

// The board carries her, and its jump takes her twice as high: she jumps for a spot well above her, also out of
// the lava that it rides on, and at the top of the jump its break lifts her a little higher still.
void onBoard(const oPlayer& pyxa, Real dx, Real dy, Hands& hands) {
    constexpr Real top = 3;
    hands.steer(wayToward(pyxa, dx));
    if (dy >= -stepHeight) return;
    if (pyxa.velY >= 0 && pyxa.boardJumps > 0) return hands.jump();
    if (!pyxa.onGround && abs(pyxa.velY) < top && pyxa.dashes >= pyxa.maxDashes) hands.breakAttack();
}

// Where terrain hangs between her and a spot above or below, the nearest column in which she can get past it.
Real clearColumn(const oPlayer& pyxa, Real x, Real y) {
    constexpr int halfWidth = 24, furthest = 320;
    const Layer* terrain = findLayer(collisionLayer);
    const auto clear = [&](Real at) {
        return !touchesTiles(Probe::rect(at - halfWidth, pyxa.y, at + halfWidth, y), terrain->tiles);
    };
    if (!terrain || abs(y - pyxa.y) <= stepHeight || abs(x - pyxa.x) > jumpReach || clear(x)) return x;

    const int herSide = pyxa.x < x ? -1 : 1;
    const bool overhang = !CollisionCheck(Probe::line(pyxa.x, pyxa.y, x, pyxa.y));
    for (int offset = 8; overhang && offset <= furthest; offset += 8) {
        for (int side : {herSide, -herSide}) {
            if (clear(x + side * offset)) return x + side * offset;
        }
    }
    return x;
}

}  // namespace

// Her dash in that flight lasts while it is held and turns as she steers, so she steers it as she would fly.
bool flies(const oPlayer& pyxa) {
    const bool flight = pyxa.status == PLAYER_STATUS_HYPER || pyxa.hyperFlight;
    return inGimmick(pyxa, PlayerGimmick_Jet) ||
           (flight && (pyxa.state == PLAYER_STATE_FREE || (pyxa.state == PLAYER_STATE_DASH && pyxa.hyperDash)));
}

void headFor(const oPlayer& pyxa, Real x, Real y, Hands& hands) {
    const Real dx = clearColumn(pyxa, x, y) - pyxa.x, dy = y - pyxa.y;
    if (pyxa.state == PLAYER_STATE_CLING) return onWall(pyxa, dx, dy, hands);
    if (inGimmick(pyxa, PlayerGimmick_Jet)) return adrift(pyxa, dx, dy, hands);
    if (inGimmick(pyxa, PlayerGimmick_Board)) return onBoard(pyxa, dx, dy, hands);
    if (pyxa.state == PLAYER_STATE_GIMMICK) return hands.steer(wayToward(pyxa, dx));
    if (pyxa.forceFall || flies(pyxa)) return adrift(pyxa, dx, dy, hands);
    if (pyxa.onGround) return onFoot(pyxa, dx, dy, hands);
    inTheAir(pyxa, dx, dy, hands);
}

bool inAHeadwind(const oPlayer& pyxa, int way) {
    const oWind* wind = pyxa.onGround ? touching<oWind>(pyxa) : nullptr;
    return way != 0 && wind && wind->strengthX * way < 0;
}

void aimAt(const oPlayer& pyxa, Real x, Real y, Hands& hands) {
    const Real direction = round(directionBetween(pyxa.x, pyxa.y, x, y) / 45) * 45;
    hands.steer(sign(alongX(1, direction)), sign(alongY(1, direction)));
}

}  // namespace qp::drive
