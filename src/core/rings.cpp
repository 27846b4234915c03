/*
 * Measures how far a sprite reaches from its origin, and steps round a ring by the angle-sum
 * formulas, so that next needs no sine or cosine call.
 */
#include "core/rings.h"

namespace qp {

Real reachOf(Sprite sprite) {
    const SpriteInfo& facts = info(sprite);
    const Real across = max(facts.originX, facts.width - facts.originX);
    const Real down = max(facts.originY, facts.height - facts.originY);
    return sqrt(across * across + down * down);
}

RingWalk::RingWalk(Real radius, Real first, Real turn)
    : radius_(radius),
      cosine_(cosDeg(first)),
      sine_(sinDeg(first)),
      turnCosine_(cosDeg(turn)),
      turnSine_(sinDeg(turn)) {}

void RingWalk::next() {
    // Held back in a local, as the sine below still needs the old cosine_.
    const Real cosine = cosine_ * turnCosine_ - sine_ * turnSine_;
    sine_ = sine_ * turnCosine_ + cosine_ * turnSine_;
    cosine_ = cosine;
}

}  // namespace qp
