#pragma once

#include <concepts>

#include "runtime/real.h"

// Angles are degrees, counter-clockwise on the screen: 0 points right and 90 up, while y grows downward.
namespace qp {

inline constexpr double pi = 3.14159265358979323846;

constexpr Real min(Real a, Real b) { return b.value() < a.value() ? b : a; }
constexpr Real max(Real a, Real b) { return b.value() > a.value() ? b : a; }
constexpr Real min(Real a, Real b, Real c) { return min(min(a, b), c); }
constexpr Real max(Real a, Real b, Real c) { return max(max(a, b), c); }
// With crossed bounds the upper one wins.
constexpr Real clamp(Real value, Real low, Real high) { return min(max(value, low), high); }
constexpr Real abs(Real value) { return value.value() < 0 ? -value : value; }
constexpr int sign(Real value) { return (value > 0) - (value < 0); }
constexpr Real lerp(Real from, Real to, Real amount) { return from + (to - from) * amount; }
// A share of a whole that may be 0, as a fresh timer's or a prop's health is.
constexpr Real ratio(Real part, Real whole) { return whole == 0 ? 0 : part / whole; }

// Indices stay whole.
template <std::same_as<int> Int>
constexpr int min(Int a, Int b) {
    return b < a ? b : a;
}
template <std::same_as<int> Int>
constexpr int max(Int a, Int b) {
    return b > a ? b : a;
}
template <std::same_as<int> Int>
constexpr int clamp(Int value, Int low, Int high) {
    return min(max(value, low), high);
}
template <std::same_as<int> Int>
constexpr int abs(Int value) {
    return value < 0 ? -value : value;
}

Real floor(Real value);
Real ceil(Real value);
Real round(Real value);  // half to even
Real frac(Real value);   // keeps the sign
Real sqrt(Real value);   // 0 for a negative value
Real pow(Real base, Real exponent);
// Rounds down, forgiving a value just short of a whole number. Safe for any input.
int toInt(Real value);

// For oscillations that are tuned in radians.
Real sinRad(Real radians);
Real cosRad(Real radians);
// Exact on the axes: movers round away from zero, so 1e-16 would become a pixel.
Real sinDeg(Real degrees);
Real cosDeg(Real degrees);

// How far across and how far down a move of that length and direction goes.
inline Real alongX(Real length, Real direction) { return length * cosDeg(direction); }
inline Real alongY(Real length, Real direction) { return -length * sinDeg(direction); }
// From 0 up to 360; 0 between equal points.
Real directionBetween(Real fromX, Real fromY, Real toX, Real toY);
Real distanceBetween(Real fromX, Real fromY, Real toX, Real toY);
// The same for a vector, such as a speed: where it points (0 if it is none), and how long it is.
inline Real directionOf(Real x, Real y) { return directionBetween(0, 0, x, y); }
inline Real lengthOf(Real x, Real y) { return distanceBetween(0, 0, x, y); }
// The shortest signed turn, from -180 up to 180.
Real turnBetween(Real from, Real to);
// From 0 up to 360.
Real wrapAngle(Real degrees);

}  // namespace qp
