/*
 * Implements rounding, roots, powers and angles for Real by way of plain doubles. Trigonometry and
 * powers go through the portable functions, and cosDeg, directionBetween and turnBetween lean on
 * sinDeg and wrapAngle.
 */
#include "runtime/math.h"

#include <cmath>

#include "runtime/portable_math.h"

namespace qp {

Real floor(Real value) { return std::floor(value.value()); }
Real ceil(Real value) { return std::ceil(value.value()); }
Real round(Real value) { return std::nearbyint(value.value()); }
Real frac(Real value) { return value - std::trunc(value.value()); }
Real sqrt(Real value) { return std::sqrt(max(value, 0).value()); }
Real pow(Real base, Real exponent) { return portable::pow(base.value(), exponent.value()); }

int toInt(Real value) {
    constexpr double limit = 2e9;
    // NaN passes through clamp, and converting it to int is undefined.
    if (std::isnan(value.value())) return 0;
    return static_cast<int>(floor(clamp(value + Real::tolerance, -limit, limit)).value());
}

Real sinRad(Real radians) { return portable::sin(radians.value()); }
Real cosRad(Real radians) { return portable::cos(radians.value()); }

Real sinDeg(Real degrees) {
    const double sine = portable::sin(degrees.value() * (pi / 180));
    // The sine of 180 degrees comes out near 1.2e-16 and becomes 0.
    return std::abs(sine) < 1e-10 ? 0 : sine;
}

Real cosDeg(Real degrees) { return sinDeg(degrees + 90); }

Real directionBetween(Real fromX, Real fromY, Real toX, Real toY) {
    if (fromX == toX && fromY == toY) return 0;
    // The y difference is reversed because y grows downward.
    return wrapAngle(portable::atan2((fromY - toY).value(), (toX - fromX).value()) * (180 / pi));
}

Real distanceBetween(Real fromX, Real fromY, Real toX, Real toY) {
    const Real dx = toX - fromX, dy = toY - fromY;
    return sqrt(dx * dx + dy * dy);
}

// From 350 to 10: -160 wraps to 200, giving a turn of 20.
Real turnBetween(Real from, Real to) { return wrapAngle(to - from + 180) - 180; }

Real wrapAngle(Real degrees) {
    const Real wrapped = degrees - floor(degrees / 360) * 360;
    // A tiny negative angle plus 360 can round to exactly 360.
    return wrapped == 360 ? 0 : wrapped;
}

}  // namespace qp
