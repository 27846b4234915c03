#pragma once

#include "runtime/runtime.h"

namespace qp {

// True with this probability.
bool Chance(Real probability);

// Mind the order: both x values, then both y values. distanceBetween takes two points.
inline Real DistanceBetweenPoints(Real x1, Real x2, Real y1, Real y2) { return distanceBetween(x1, y1, x2, y2); }

// The left and top edges are inside, the right and bottom ones are not.
inline bool pointInRect(Real x, Real y, Real left, Real top, Real right, Real bottom) {
    return left <= x && x < right && top <= y && y < bottom;
}

// Turns part of the way along the shorter arc. The result is not wrapped, and both 360 and -180 are taken as 0.
Real lerp_angle(Real from, Real to, Real amount);
inline Real lerp_clamped(Real from, Real to, Real amount) { return lerp(from, to, clamp(amount, 0, 1)); }
// Moves toward the target, never past it.
inline Real Approach(Real value, Real target, Real step) {
    return value < target ? min(value + step, target) : max(value - step, target);
}

// Swings between two values by the real clock, also through pause and hitstop. The phase is in periods.
Real Wave(Real low, Real high, Real seconds, Real phase);
// Brings a value into a range, which for a whole number includes both ends.
Real Wrap(Real value, Real low, Real high);

// For a timeline: from `first` to `last`, both included.
inline bool during(Real frame, Real first, Real last) { return frame >= first && frame <= last; }
// ...and of those, every `period`-th frame, counted from `first`.
inline bool onBeat(Real frame, Real first, Real last, int period) {
    return during(frame, first, last) && toInt(frame - first) % period == 0;
}

// Takes one off a frame counter that is above 0.
template <class Counter>
void countDown(Counter& frames) {
    if (frames > 0) --frames;
}

// Both give microseconds, as the level timer keeps them.
constexpr Real framesToMilliseconds(Real frames) { return frames * 1'000'000 / 60; }
constexpr Real TimeToMicSec(Real minutes, Real seconds, Real centiseconds) {
    return minutes * 60'000'000 + seconds * 1'000'000 + centiseconds * 10'000;
}

}  // namespace qp
