// Drawing many sprites round a centre, and passing over those that cannot be seen before any angle is worked out.
#pragma once

#include "runtime/runtime.h"

namespace qp {

// Whether anything within `reach` of a point can show in an area, such as the view.
inline bool reachesInto(const View& area, Real x, Real y, Real reach) {
    return x + reach >= area.x && x - reach <= area.x + area.width && y + reach >= area.y &&
           y - reach <= area.y + area.height;
}
// How far a sprite reaches from its origin, however it is turned.
Real reachOf(Sprite sprite);

// Walks the points of a ring that stand a fixed turn apart, from a first angle on. Only those two angles are worked
// out: each point is turned on from the last, and lies where alongX and alongY would put it, to well within a float.
class RingWalk {
public:
    RingWalk(Real radius, Real first, Real turn);
    // From the centre.
    Real x() const { return radius_ * cosine_; }
    Real y() const { return -radius_ * sine_; }
    void next();

private:
    Real radius_, cosine_, sine_, turnCosine_, turnSine_;
};

}  // namespace qp
