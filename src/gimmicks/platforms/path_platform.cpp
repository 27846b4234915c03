/*
 * Moves solid platforms along a sine or round a rectangle, and turns them at a steady rate or to
 * and fro. Each step moves the platform first, then takes the player along by the distance or
 * angle it has just covered. Swinging and tilting share one clock, `frames`, while a lap keeps its
 * own distance along the leg. A platform can travel and turn in the same step.
 */
#include "gimmicks/platforms/path_platform.h"

#include "art/gimmicks/platforms.h"
#include "core/core.h"
#include "gimmicks/platforms/carrying.h"

namespace qp {
namespace {

struct Shift {
    Real x, y;
};

// Moves her by her own rules, so that walls and slopes have their say, and gives her own speeds back.
void drag(Player& pyxa, Real velX, Shift push) {
    const ScopedValue ownX(pyxa.velX, velX), ownY(pyxa.velY, 0), pushX(pyxa.addlX, push.x), pushY(pyxa.addlY, push.y);
    PlayerCollisionMove(pyxa);
    PlayerAdjustColSensors(pyxa);
}

// Puts the platform back on the corner before it turns, so that laps do not creep. With a side of
// 160 and a speed of 3, the leg is found finished at 162 and 2 is taken back.
void turnCorner(class_movingPlat& self, Real overshoot) {
    self.x -= overshoot * self.rectMoveDirX;
    self.y -= overshoot * self.rectMoveDirY;
    const int turn = self.rectMoveCCW ? 1 : -1;
    // Anticlockwise the directions run right, up, left, down. The old x is kept because the new y
    // is made from it.
    const int wasX = std::exchange(self.rectMoveDirX, turn * self.rectMoveDirY);
    self.rectMoveDirY = -turn * wasX;
    self.rectMoveDist = 0;
}

Shift runLap(class_movingPlat& self) {
    const Real side = self.rectMoveDirX != 0 ? self.rectMoveDistHorz : self.rectMoveDistVert;
    if (self.rectMoveDist >= side) turnCorner(self, self.rectMoveDist - side);

    const Shift shift{self.rectMoveSpeed * self.rectMoveDirX, self.rectMoveSpeed * self.rectMoveDirY};
    self.x += shift.x;
    self.y += shift.y;
    self.rectMoveDist += self.rectMoveSpeed;
    return shift;
}

Real phaseOf(const class_movingPlat& self) { return ratio(self.frames, self.oscFrames); }

// The place is worked out afresh from the start point, so rounding does not add up over many
// swings. What is returned is the difference from the last place.
Shift swing(class_movingPlat& self) {
    const Real sine = self.oneWay ? abs(sinRad(phaseOf(self))) : sinRad(phaseOf(self));
    // With `halfOsc` the sine's -1 to 1 becomes 0 to 1. For a distance of 160 it therefore begins
    // at 80, reaches 160 a quarter of the way through and is back at the start after three
    // quarters.
    const Real out = self.oscDist * (self.halfOsc ? (1 + sine) / 2 : sine);
    const Real xPrev = std::exchange(self.x, self.xStart + self.xDir * out);
    const Real yPrev = std::exchange(self.y, self.yStart + self.yDir * out);
    return {self.x - xPrev, self.y - yPrev};
}

// Only sideways: her own feel for the ground follows a floor that rises or sinks.
void carry(const class_movingPlat& self, Player& pyxa, Shift shift) {
    // She is in its way if she is on the side it is heading for and less than one step from it.
    const bool inItsWay = sign(shift.x) == sign(pyxa.x - self.x) && overlaps({pyxa, pyxa.x - shift.x, pyxa.y}, self);
    if (self.solid && (standsOn(pyxa, self) || inItsWay)) drag(pyxa, shift.x, {});

    const bool clings = pyxa.state == PLAYER_STATE_CLING && overlaps({pyxa, pyxa.x + pyxa.facingDir, pyxa.y}, self);
    // A clinging player follows it up and down only if nothing solid is behind her at the new
    // height.
    if (self.slickOverride && clings && !CollisionCheck(pyxa, pyxa.x - pyxa.facingDir, pyxa.y + shift.y)) {
        pyxa.y += shift.y;
    }
}

bool catches(class_movingPlat& self, const Player& pyxa, Real turn) {
    if (!objectOnscreen(self)) return false;
    const auto feelsIt = [&](const Player::Point& sensor) { return overlaps(Probe::point(sensor.x, sensor.y), self); };
    if (overlaps(pyxa, self) || standsOn(pyxa, self)) return true;
    // One sensor alone may just brush the edge, so two must touch.
    if (std::count_if(pyxa.sensorCoords.begin(), pyxa.sensorCoords.end(), feelsIt) >= 2) return true;

    // Looks one turn ahead, to catch her before the edge sweeps past. The real rotation comes back
    // on return.
    const ScopedValue nextFrame(self.rotation, self.rotation + turn);
    return overlaps(pyxa, self);
}

// Keeps her distance from the centre and advances her angle by the turn. Far out, a small turn is
// a long way, so the push is held to 30 on each axis.
void turnWith(const class_movingPlat& self, Player& pyxa, Real turn) {
    constexpr Real furthest = 30;
    const Real radius = distanceBetween(self, pyxa), angle = directionBetween(self, pyxa) + turn;
    drag(pyxa, 0,
         {clamp(self.x + alongX(radius, angle) - pyxa.x, -furthest, furthest),
          clamp(self.y + alongY(radius, angle) - pyxa.y, -furthest, furthest)});
}

void spin(class_movingPlat& self, Player* pyxa) {
    self.rotation += self.spinRate;
    if (!pyxa || !catches(self, *pyxa, self.spinRate)) return;
    pyxa->onWall = pyxa->runningAtWall = pyxa->wallRunGround = false;
    turnWith(self, *pyxa, self.spinRate);
}

void teeter(class_movingPlat& self, Player* pyxa) {
    // With `oscFrames` at 30 it is fully tilted after about 47 frames and back at its rest angle
    // after about 94.
    self.rotation = self.startAngle + self.oscDir * sinRad(phaseOf(self)) * self.endAngle;
    const Real turn = self.rotation - std::exchange(self.prevAng, self.rotation);
    if (pyxa && catches(self, *pyxa, turn)) turnWith(self, *pyxa, turn);
}

// A block that laps its rectangle at its own size, however it was placed.
struct oRectMovePlatF : class_rectMovePlat {
    oRectMovePlatF() { sprite = sLapBlock; }

    void create() override {
        class_rectMovePlat::create();
        scaleX = scaleY = 1;
    }
};

// A seesaw.
struct class_teeteringPlat : class_movingPlat {
    class_teeteringPlat() {
        sprite = sSeesaw;
        teetering = true;
        moving = false;
    }
};

// A slab of crystal that slides up and down.
struct oWallCrystal : class_movingPlat {
    oWallCrystal() {
        sprite = sWallCrystal;
        xDir = 0;
        yDir = 1;
        oscDist = 192;
    }
};

}  // namespace

class_movingPlat::class_movingPlat() {
    sprite = sPathPlatform;
    deactiveOverride = true;
}

void class_movingPlat::create() {
    class_slick::create();
    solid = true;
}

void class_movingPlat::step() {
    if (playIsHalted()) return;
    oPlayer* pyxa = first<oPlayer>();
    if (playerActivated) {
        // Nothing here clears `active`, so it keeps going after she has left.
        if (pyxa && overlaps({*pyxa, pyxa->x, pyxa->y + 5}, *this)) active = true;
        if (!active) return;
    }

    if (moving) {
        const Shift shift = rectMove ? runLap(*this) : swing(*this);
        if (pyxa) carry(*this, *pyxa, shift);
    }
    if (spinning) {
        spin(*this, pyxa);
    } else if (teetering) {
        teeter(*this, pyxa);
    }

    // One whole cycle at 30 `oscFrames` is 189 steps, or 95 with `halfOsc`, which counts by two.
    frames += halfOsc ? 2 : 1;
    if (phaseOf(*this) >= 2 * pi) frames = 0;
}

class_rectMovePlat::class_rectMovePlat() {
    rectMove = true;
    rectMoveSpeed = 3;
}

class_spinningPlat::class_spinningPlat() {
    sprite = sSpinningBar;
    spinning = true;
    moving = false;
}

REGISTER_KIND(class_movingPlat);
REGISTER_KIND(class_rectMovePlat);
REGISTER_KIND(oRectMovePlatF);
REGISTER_KIND(class_spinningPlat);
REGISTER_KIND(class_teeteringPlat);
REGISTER_KIND(oWallCrystal);

}  // namespace qp
