/*
 * Helpers for chance, angles, clock-driven swings and wrapping a value into a range.
 */
#include "core/math.h"

namespace qp {

bool Chance(Real probability) { return probability.value() > world().random.fraction(); }

Real lerp_angle(Real from, Real to, Real amount) {
    if (from == 360 || from == -180) from = 0;
    if (to == 360 || to == -180) to = 0;
    return from + turnBetween(from, to) * amount;
}

Real Wave(Real low, Real high, Real seconds, Real phase) {
    const Real cycles = ratio(clockMicros() / 1e6, seconds) + phase;
    return lerp(low, high, (1 + sinDeg(360 * cycles)) / 2);
}

Real Wrap(Real value, Real low, Real high) {
    // For a whole value both ends are distinct: 11 in 0 to 10 has period 11 and becomes 0. For a
    // fractional one they coincide: 10.5 has period 10 and becomes 0.5.
    const Real period = high - low + (frac(value) == 0 ? 1 : 0);
    if (high < low || period == 0) return low;
    if (value > high) return value - ceil((value - high) / period) * period;
    if (value < low) return value + ceil((low - value) / period) * period;
    return value;
}

}  // namespace qp
