#pragma once

#include "runtime/math.h"

namespace qp {

// One of the eight directions, or none. Each axis is -1, 0 or 1, and down is positive.
struct Heading {
    int x = 0, y = 0;

    bool operator==(const Heading&) const = default;
    // Two axes without motion also agree.
    bool agreesOnAnAxis(const Heading& other) const { return x == other.x || y == other.y; }
};

inline Heading headingOf(Real angle) { return {sign(alongX(1, angle)), sign(alongY(1, angle))}; }

// The way that something is going, push included.
template <class Mover>
Heading headingOfMotion(const Mover& mover) {
    return {sign(mover.velX + mover.addlX), sign(mover.velY + mover.addlY)};
}

// The same speed in the given direction. A direction of 0 leaves it alone.
inline Real turnedTo(Real speed, Real direction) { return direction == 0 ? speed : abs(speed) * sign(direction); }

}  // namespace qp
