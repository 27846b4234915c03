/*
 * Finds where a ray first meets an object and how it would bounce off. rayCastGuide settles a miss
 * with one line test, skips clear stretches, then walks on pixel by pixel; normalOfNearestEdge
 * turns the point that was hit into the angle for the reflection.
 */
#include "core/ray_cast.h"

namespace qp {
namespace {

Real normalOfNearestEdge(const Instance& object, Real x, Real y) {
    const Real reach = distanceBetween(object.x, object.y, x, y);
    // Without the object's rotation, the point can be measured against the upright box of the
    // sprite.
    const Real bearing = directionBetween(object.x, object.y, x, y) - object.rotation;
    const Real localX = alongX(reach, bearing), localY = alongY(reach, bearing);

    const SpriteInfo& sprite = info(object.sprite);
    // A negative scale puts x1 to the right of x2, hence the min and max below.
    const Real x1 = -sprite.originX * object.scaleX, x2 = x1 + sprite.width * object.scaleX;
    const Real y1 = -sprite.originY * object.scaleY, y2 = y1 + sprite.height * object.scaleY;
    struct Edge {
        Real offset, normal;
    };
    const Edge nearest = std::min<Edge>({{localX - min(x1, x2), 180},
                                         {localY - max(y1, y2), -90},
                                         {localX - max(x1, x2), 0},
                                         {localY - min(y1, y2), 90}},
                                        [](const Edge& a, const Edge& b) { return abs(a.offset) < abs(b.offset); });
    return nearest.normal + object.rotation;
}

}  // namespace

std::optional<RayHit> rayCastGuide(Real x, Real y, Real direction, const Target& target, Real length,
                                   const Instance* except) {
    const auto xAt = [&](Real distance) { return x + alongX(distance, direction); };
    const auto yAt = [&](Real distance) { return y + alongY(distance, direction); };
    const auto meets = [&](const Probe& probe) { return touching(target, except ? probe.except(*except) : probe); };
    const auto isClear = [&](Real from, Real to) {
        return !meets(Probe::line(xAt(from), yAt(from), xAt(to), yAt(to)));
    };
    if (isClear(0, length)) return {};

    Real start = 0;
    // Stops once the near half is touched: for a hit at 300 of 500, start moves to 250, and the
    // walk tries 251 to 500.
    for (; length > 1 && isClear(start, start + length / 2); length /= 2) start += length / 2;

    for (Real distance = start + 1; distance <= start + ceil(length); ++distance) {
        if (Instance* object = meets(Probe::point(xAt(distance), yAt(distance)))) {
            const Real normal = normalOfNearestEdge(*object, xAt(distance), yAt(distance));
            // A ray at 315 on an edge with normal 90 leaves at 180 - 315 + 180 = 45.
            return RayHit{object, xAt(distance), yAt(distance), distance, normal, 2 * normal - direction + 180};
        }
    }
    // The line touched something that lay between the tested points.
    return {};
}

}  // namespace qp
