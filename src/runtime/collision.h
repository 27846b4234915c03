#pragma once

#include <vector>

#include "runtime/tile_map.h"
#include "runtime/world.h"

namespace qp {

// A shape to test against the world. Queries see only active instances, as they are posed at this moment.
struct Probe {
    // An instance's mask, where it is or as if it stood elsewhere. It never meets that instance itself.
    Probe(const Instance& self) : Probe(self, self.x, self.y) {}
    Probe(const Instance& self, Real x, Real y);

    static Probe point(Real x, Real y);
    // Both corners are inside, in either order.
    static Probe rect(Real x1, Real y1, Real x2, Real y2);
    static Probe rect(const Box& box);
    static Probe line(Real x1, Real y1, Real x2, Real y2);
    static Probe circle(Real x, Real y, Real radius);

    // The same shape, blind to one instance.
    Probe except(const Instance& instance) const;

    enum class Shape { Nothing, Box, Mask, Line, Circle };
    Shape shape = Shape::Nothing;
    Box box;
    double x = 0, y = 0;        // a mask's position, a line's start, a circle's centre
    double endX = 0, endY = 0;  // a line's end
    double radius = 0;
    const Instance* body = nullptr;
    const Instance* ignored = nullptr;

private:
    Probe() = default;
};

// An instance stands for its own mask here: `overlaps(self, other)`, or `overlaps({self, x + 1, y}, other)`.
bool overlaps(const Probe& probe, const Instance& other);

// The oldest instance that the probe meets, or null: `if (oSpring* spring = touching<oSpring>(self))`.
Instance* touching(const Target& target, const Probe& probe);
template <class T>
Member<T>* touching(const Probe& probe) {
    return static_cast<Member<T>*>(touching(kind<T>, probe));
}
template <class T>
Member<T>* touching(const Instance& self, Real x, Real y) {
    return touching<T>({self, x, y});
}

enum class Order { Oldest, Nearest };  // first; nearness is from the probe's position to the other's origin

// All that the probe meets. The pointers are good until the frame ends.
std::vector<Instance*> allTouching(Kind kind, const Probe& probe, Order order = Order::Oldest);
template <class T>
std::vector<Member<T>*> allTouching(const Probe& probe, Order order = Order::Oldest) {
    std::vector<Member<T>*> found;
    for (Instance* instance : allTouching(kind<T>, probe, order)) found.push_back(static_cast<Member<T>*>(instance));
    return found;
}

// The oldest instance whose solid flag is set that the probe meets, or null.
Instance* touchingSolid(const Probe& probe);

// A full tile stops a mask as soon as it lies under the mask's box; every other pairing is exact.
bool touchesTiles(const Probe& probe, const TileMap& tiles);

// Between the nearest edges of boxes; 0 if they overlap.
Real gapBetween(const Instance& a, const Instance& b);
Real gapBetween(const Instance& instance, Real x, Real y);

// Between origins.
Real distanceBetween(const Instance& a, const Instance& b);
Real directionBetween(const Instance& from, const Instance& to);

}  // namespace qp
