#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "runtime/real.h"

namespace qp {

// A small generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // From 0 up to, but never, 1.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_;
};

// These draw from the world's generator. Bounds may be reversed.
Real randomRange(Real from, Real to);
// A whole number, both bounds included. Fractional bounds are cut toward zero.
int randomInt(Real from, Real to);
// Starts a new sequence, itself drawn from the world's seed.
void reseedRandom();

// One of the options, which must not be empty.
template <class Options>
auto choose(const Options& options) {
    return std::data(options)[randomInt(0, std::size(options) - 1)];
}
template <class T>
T choose(std::initializer_list<T> options) {
    return options.begin()[randomInt(0, options.size() - 1)];
}

}  // namespace qp
