#pragma once

#include "runtime/runtime.h"

namespace qp {

struct RayHit {
    Instance* object;
    Real x, y;
    Real distance;
    Real normal;           // of the nearest edge of the object's sprite
    Real reflectionAngle;  // not wrapped
};

// The first point along a ray that lies in the target, to the pixel. `except` is seen through.
std::optional<RayHit> rayCastGuide(Real x, Real y, Real direction, const Target& target, Real length = 500,
                                   const Instance* except = nullptr);

}  // namespace qp
