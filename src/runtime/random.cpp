#include "runtime/random.h"

#include "runtime/math.h"
#include "runtime/world.h"

namespace qp {

std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

Real randomRange(Real from, Real to) { return lerp(from, to, world().random.fraction()); }

int randomInt(Real from, Real to) {
    const auto whole = [](Real bound) { return sign(bound) * toInt(abs(bound)); };
    const int low = whole(min(from, to)), high = whole(max(from, to));
    // A span as wide as a vast knockback's is more than an int holds, though both its ends are not.
    const double span = static_cast<double>(high) - low + 1;
    const auto step = static_cast<std::int64_t>(world().random.fraction() * span);
    return static_cast<int>(low + step);
}

void reseedRandom() { world().random = Random(world().random.next()); }

}  // namespace qp
