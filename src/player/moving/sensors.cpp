// How she feels the slope of floors and ceilings, and gets out of what she is stuck in.
#include "gimmicks/gimmick.h"
#include "gimmicks/rails/rail.h"
#include "player/phases.h"

namespace qp {
namespace {

using Point = PlayerContact::Point;

constexpr Real slopeCheckerOffsetVert = 2;  // in from her head and her feet
constexpr int tile = TileMap::tileSize;

bool solidAt(Real x, Real y) { return CollisionCheck(Probe::point(x, y)); }

// --- Measuring ---

// Looks from a point by her feet down to the floor, or from one by her head up to the ceiling.
struct Feeler {
    Point from;
    int outward;

    bool hits(Real distance) const { return solidAt(from.x, from.y + outward * distance); }

    // To the last free pixel before the surface; negative if it starts inside.
    int gap() const {
        constexpr int reach = 48;
        const bool surfaceAhead = !hits(outward > 0 ? 2 : 1) && hits(tile);
        if (!surfaceAhead && hits(-tile)) return 0;

        int distance = 0;
        while (surfaceAhead && distance < reach && !hits(distance + 1)) ++distance;
        for (int back = 0; back < tile && hits(-back); ++back) --distance;
        return distance;
    }
};

// An edge or a wall would read as a very steep slope.
bool isAtEdgeOrWall(const Feeler& left, const Feeler& right) {
    constexpr Real near = 0.67 * tile, far = 1.25 * tile, knee = -0.55 * tile, waist = 1 - tile;

    const bool edge = left.hits(near) ? !right.hits(near) && !right.hits(far) : !left.hits(far) || !right.hits(far);
    const bool wall = left.hits(knee) ? left.hits(waist) || right.hits(waist) : right.hits(knee) && right.hits(waist);
    return edge || wall;
}

// Finds the surface on both sides and gives its angle.
Real probeSurface(Player& self, Real row, int outward, bool trustsSurface) {
    const Feeler left{{self.x - slopeCheckerOffset, row}, outward}, right{{self.x + slopeCheckerOffset, row}, outward};
    const bool measures = trustsSurface || !isAtEdgeOrWall(left, right);

    self.leftSensVAdj = measures ? outward * left.gap() : 0;
    self.rightSensVAdj = measures ? outward * right.gap() : 0;
    self.slopeLeftX = left.from.x;
    self.slopeLeftY = row + self.leftSensVAdj;
    self.slopeRightX = right.from.x;
    self.slopeRightY = row + self.rightSensVAdj;
    self.sensorCoords[outward > 0 ? SENSOR_BOTTOM_LEFT : SENSOR_TOP_LEFT] = {self.slopeLeftX, self.slopeLeftY};
    self.sensorCoords[outward > 0 ? SENSOR_BOTTOM_RIGHT : SENSOR_TOP_RIGHT] = {self.slopeRightX, self.slopeRightY};

    const Real direction = directionBetween(self.slopeLeftX, self.slopeLeftY, self.slopeRightX, self.slopeRightY);
    return self.facingDir * turnBetween(0, direction);
}

// Whole pixels make the reading of one slope flicker by a few degrees.
Real steadied(Real known, Real measured, Real flicker) {
    return measured != 0 && abs(measured - known) < flicker ? known : measured;
}

// A rail is too thin to measure, but knows its angle. Past its end she keeps that, to be thrown by it.
void takeRailAngle(Player& self) {
    const Real soles = self.box().bottom;
    for (const class_rail* rail : allTouching<class_rail>(Probe::line(self.x, soles, self.x, soles + tile))) {
        if (!rail->solid) continue;
        self.slopeAngle = rail->rotation * self.facingDir;
        return;
    }
}

// The lip of a slope would read as level just before the board leaves it.
bool isOverLip(const Player& self) {
    const Feeler front{{self.x + self.facingDir * slopeCheckerOffset, self.box().bottom}, 1};
    return !front.hits(2) && !front.hits(tile / 2) && !front.hits(tile);
}

// --- Pushing out ---

constexpr int pushLimit = 24;

// Three sensors along one edge of her box, the one that a push starts from first.
struct Edge {
    std::array<Sensor, 3> sensors;
    int outX, outY;
};
constexpr Edge leftEdge{{SENSOR_LEFT, SENSOR_TOP_LEFT, SENSOR_BOTTOM_LEFT}, -1, 0};
constexpr Edge rightEdge{{SENSOR_RIGHT, SENSOR_TOP_RIGHT, SENSOR_BOTTOM_RIGHT}, 1, 0};
constexpr Edge topEdge{{SENSOR_TOP_LEFT, SENSOR_TOP_RIGHT, SENSOR_TOP}, 0, -1};
constexpr Edge bottomEdge{{SENSOR_BOTTOM, SENSOR_BOTTOM_LEFT, SENSOR_BOTTOM_RIGHT}, 0, 1};

class BuriedSensors {
public:
    explicit BuriedSensors(const Player& self) : self_(self) {
        for (int i = 0; i < SENSOR_COUNT; ++i) buried_[i] = PlayerSensorIsColliding(self, Sensor(i), 0, 0);
    }

    int count(const Edge& edge) const {
        return std::count_if(edge.sensors.begin(), edge.sensors.end(), [&](Sensor sensor) { return buried_[sensor]; });
    }
    // Stuck on one edge, with room to move at the opposite one.
    bool canEscape(const Edge& stuck, const Edge& opposite) const {
        constexpr int lookAhead = 4;
        return count(stuck) >= 2 && count(opposite) == 0 &&
               std::none_of(opposite.sensors.begin(), opposite.sensors.end(), [&](Sensor sensor) {
                   return PlayerSensorIsColliding(self_, sensor, lookAhead * opposite.outX, lookAhead * opposite.outY);
               });
    }
    Sensor firstOf(const Edge& edge) const {
        return *std::find_if(edge.sensors.begin(), edge.sensors.end(), [&](Sensor sensor) { return buried_[sensor]; });
    }
    // How far inward that sensor of the edge must go to be free.
    int depth(const Edge& edge, Sensor sensor) const {
        int push = 0;
        while (push < pushLimit && PlayerSensorIsColliding(self_, sensor, -push * edge.outX, -push * edge.outY)) ++push;
        return push;
    }
    int depth(const Edge& edge) const { return depth(edge, firstOf(edge)); }

private:
    const Player& self_;
    std::array<bool, SENSOR_COUNT> buried_{};
};

void PlayerSensCollChecks(Player& self) {
    const BuriedSensors buried(self);
    const bool grounded = self.onGround || (self.hyperFlight && self.closerToGround);

    int pushX = 0, pushY = 0;
    if (buried.count(leftEdge) <= 1 && buried.count(rightEdge) <= 1) {
        if (buried.canEscape(bottomEdge, topEdge)) {
            pushY = -buried.depth(bottomEdge, SENSOR_BOTTOM);
        } else if (!grounded && buried.canEscape(topEdge, bottomEdge)) {
            pushY = buried.depth(topEdge);
        }
    } else if (buried.canEscape(leftEdge, rightEdge)) {
        pushX = buried.depth(leftEdge);
    } else if (buried.canEscape(rightEdge, leftEdge)) {
        pushX = -buried.depth(rightEdge);
    }

    self.x += pushX;
    self.y += pushY;
    if (pushY < 0) creep(self.y, 1, 2 - pushY, [&] { return !blocked(self, 0, 1); });
}

}  // namespace

void PlayerSlopeChecks(Player& self) {
    if (!self.onGround && !self.hyperFlight) return;
    const bool onRails = PlayerIsGrinding() || PlayerIsBoarding();
    const Real measured = probeSurface(self, self.box().bottom - slopeCheckerOffsetVert, 1, onRails);
    if (measured != 0 && onRails && touching<trigGrindRailStopper>(self)) return;
    if (PlayerIsGrinding()) return takeRailAngle(self);
    if (onRails && isOverLip(self)) return;
    self.slopeAngle = steadied(self.slopeAngle, measured, 8);
}

void PlayerCeilChecks(Player& self) {
    if (!self.atCeil) {
        self.ceilAngle = 0;
        return;
    }
    const bool onRails = PlayerIsGrinding() || PlayerIsBoarding();
    const Real measured = probeSurface(self, self.box().top + slopeCheckerOffsetVert, -1, onRails);
    self.ceilAngle = steadied(self.ceilAngle, measured, 10);
}

void layOutSensors(Player& self) {
    const Box box = self.box();
    const Real left = self.x - slopeCheckerOffset, right = self.x + slopeCheckerOffset;
    const Real head = box.top + slopeCheckerOffsetVert, ankles = box.bottom - slopeCheckerOffset;
    const Real lean = self.leftSensVAdj;

    self.sensorCoords[SENSOR_TOP_LEFT] = {left, head + lean};
    self.sensorCoords[SENSOR_TOP_RIGHT] = {right, head};
    self.sensorCoords[SENSOR_LEFT] = {left, box.midY() + lean};
    self.sensorCoords[SENSOR_RIGHT] = {right, box.midY()};
    self.sensorCoords[SENSOR_BOTTOM_LEFT] = {left, ankles + lean};
    self.sensorCoords[SENSOR_BOTTOM_RIGHT] = {right, ankles + lean};
    self.sensorCoords[SENSOR_TOP] = {self.x, head + lean / 2};
    self.sensorCoords[SENSOR_BOTTOM] = {self.x, box.bottom - slopeCheckerOffsetVert + lean / 2};
}

void PlayerAdjustColSensors(Player& self) {
    if (!self.ignoreSlopeSensors) {
        if (!highInAir(self) || self.closerToGround) {
            PlayerSlopeChecks(self);
            self.ceilAngle = 0;
        } else if (!PlayerIsGrinding()) {
            self.slopeAngle = 0;
            PlayerCeilChecks(self);
        }
    }
    if (self.slopeAngle == 0 && self.ceilAngle == 0) self.leftSensVAdj = 0;
    self.rightSensVAdj = 0;
    layOutSensors(self);

    if (!self.ignoreCollision && !self.ignoreSensors && !self.onWall && !self.runningAtWall) PlayerSensCollChecks(self);
}

bool PlayerSensorIsColliding(const Player& self, Sensor sensor, Real dx, Real dy) {
    return solidAt(self.sensorCoords[sensor].x + dx, self.sensorCoords[sensor].y + dy);
}

bool PlayerSensorInstanceMeetingNumber(const Player& self, int count, Kind kind) {
    return count <= std::count_if(self.sensorCoords.begin(), self.sensorCoords.end(), [&](const Point& at) {
               return kind ? touching(kind, Probe::point(at.x, at.y)) != nullptr : solidAt(at.x, at.y);
           });
}

}  // namespace qp
