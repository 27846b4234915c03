/*
 * Answers what a probe meets, in two stages: boxes rule out what is far away, then convex polygons
 * are compared where boxes alone cannot tell. anyPiece turns a probe into polygons one piece at a
 * time, and intersect settles each pair. The instance queries run overlaps on one instance or over
 * a list from the world, while touchesTiles walks the cells under the probe's box. Nothing is kept
 * between calls.
 */
#include "runtime/collision.h"

#include <algorithm>
#include <array>

#include "runtime/math.h"
#include "runtime/sprite.h"

namespace qp {
namespace {

struct Point {
    double x, y;
};

// A convex polygon in the room; with two points, a line.
struct Polygon {
    std::array<Point, maxShapePoints> points;
    int count = 0;

    // Checks no bound: a polygon must not get more than maxShapePoints points.
    void add(double x, double y) { points[count++] = {x, y}; }
};

Polygon outline(const Box& box) {
    Polygon polygon;
    polygon.add(box.left, box.top);
    // A box names its last pixel, so the far edge lies one further: left 0 and right 15 span 0 to
    // 16.
    polygon.add(box.right + 1, box.top);
    polygon.add(box.right + 1, box.bottom + 1);
    polygon.add(box.left, box.bottom + 1);
    return polygon;
}

Polygon outline(const MaskShape& shape, const PosedMask& posed, double x, double y) {
    Polygon polygon;
    for (const MaskPoint& point : shape) {
        // Scales first, then turns. As y grows downwards, a sine of 1 takes the point (1, 0) to
        // (0, -1): counterclockwise on the screen.
        const double across = point.x * posed.scaleX, down = point.y * posed.scaleY;
        polygon.add(x + across * posed.cosine + down * posed.sine, y + down * posed.cosine - across * posed.sine);
    }
    return polygon;
}

// Whether the two lie on opposite sides of a line along one of the first one's edges. Touching is not overlapping.
bool edgeSeparates(const Polygon& edges, const Polygon& other) {
    // Lets shapes that share an edge count as apart despite rounding. The normal is not of unit
    // length, so this is in distance times edge length.
    constexpr double slack = 1e-7;
    for (int i = 0, previous = edges.count - 1; i < edges.count; previous = i++) {
        const Point start = edges.points[i];
        const Point normal{start.y - edges.points[previous].y, edges.points[previous].x - start.x};
        // Two equal points in a row make no edge. With a zero normal both extents would be 0 and
        // pass for a gap.
        if (normal.x == 0 && normal.y == 0) continue;

        const auto extent = [&](const Polygon& polygon) {
            std::pair range{1e300, -1e300};
            for (int k = 0; k < polygon.count; ++k) {
                const Point point = polygon.points[k];
                const double along = (point.x - start.x) * normal.x + (point.y - start.y) * normal.y;
                range = {std::min(range.first, along), std::max(range.second, along)};
            }
            return range;
        };
        const auto a = extent(edges), b = extent(other);
        if (a.second <= b.first + slack || b.second <= a.first + slack) return true;
    }
    return false;
}

// An edge of either polygon may be the one that separates them, so trying the edges of just one
// could miss the gap.
bool intersect(const Polygon& a, const Polygon& b) { return !edgeSeparates(a, b) && !edgeSeparates(b, a); }

const std::vector<MaskShape>& shapesOf(const Mask& mask, int frame) {
    const int frames = static_cast<int>(mask.frames.size());
    // Wraps frame numbers both ways: of 4 frames, 5 gives 1 and -1 gives 3. The mask must have at
    // least one frame, or this divides by 0.
    return mask.frames[(frame % frames + frames) % frames];
}

// Whether the test holds for any of the convex pieces that make up the probe.
template <class Test>
bool anyPiece(const Probe& probe, Test test) {
    Polygon polygon;
    switch (probe.shape) {
        case Probe::Shape::Nothing: return false;
        case Probe::Shape::Box: return test(outline(probe.box));
        case Probe::Shape::Mask: {
            const PosedMask& posed = probe.body->posedMask();
            if (!posed.mask) return false;
            for (const MaskShape& shape : shapesOf(*posed.mask, toInt(probe.body->animFrame))) {
                if (test(outline(shape, posed, probe.x, probe.y))) return true;
            }
            return false;
        }
        case Probe::Shape::Line:  // through the middles of its end pixels
            polygon.add(probe.x + 0.5, probe.y + 0.5);
            polygon.add(probe.endX + 0.5, probe.endY + 0.5);
            return test(polygon);
        case Probe::Shape::Circle:
            for (int i = 0; i < maxShapePoints; ++i) {
                const Real angle = 360.0 * i / maxShapePoints;
                polygon.add(probe.x + alongX(probe.radius, angle).value(),
                            probe.y + alongY(probe.radius, angle).value());
            }
            return test(polygon);
    }
    return false;
}

bool meets(const Probe& probe, const Polygon& polygon) {
    return anyPiece(probe, [&](const Polygon& piece) { return intersect(piece, polygon); });
}

bool meetsTile(const Probe& probe, const TileMap& tiles, int column, int row) {
    const TileMap::Tile tile = tiles.at(column, row);
    if (tile == TileMap::empty) return false;

    constexpr int size = TileMap::tileSize;
    const int left = column * size, top = row * size;
    if (tile == TileMap::full) {
        // touchesTiles visits only cells under the probe's box, which settles it for a box or a
        // mask. Lines and circles leave parts of their box empty, so they are tested as polygons.
        return probe.shape == Probe::Shape::Box || probe.shape == Probe::Shape::Mask ||
               meets(probe, outline({left, top, left + size - 1, top + size - 1}));
    }
    const Mask& mask = info(tiles.tileSet()).mask;
    if (mask.frames.empty()) return false;
    for (const MaskShape& shape : shapesOf(mask, tile)) {
        if (meets(probe, outline(shape, {.scaleX = 1, .scaleY = 1}, left, top))) return true;
    }
    return false;
}

Real gapBetween(const Box& a, const Box& b) {
    // On each axis at most one difference is positive: how far one box lies beyond the other. A
    // box ending at 15 and one starting at 16 are 1 apart, as both name whole pixels.
    return lengthOf(max(0, a.left - b.right, b.left - a.right), max(0, a.top - b.bottom, b.top - a.bottom));
}

}  // namespace

// The box is worked out here, but anyPiece reads the mask from body at each test, so the instance
// must outlive the probe and keep its pose. A mask that fills its box becomes a plain box, which
// can spare the polygons.
Probe::Probe(const Instance& self, Real atX, Real atY)
    : box(self.boxAt(atX, atY)), x(atX.value()), y(atY.value()), body(&self), ignored(&self) {
    const PosedMask& posed = self.posedMask();
    shape = !posed.mask ? Shape::Nothing : posed.fillsBox ? Shape::Box : Shape::Mask;
}

Probe Probe::point(Real x, Real y) { return rect(x, y, x, y); }

Probe Probe::rect(Real x1, Real y1, Real x2, Real y2) {
    // The rounded corners are both inside, so equal corners still cover one pixel.
    return rect({nearestPixel(min(x1, x2).value()), nearestPixel(min(y1, y2).value()),
                 nearestPixel(max(x1, x2).value()), nearestPixel(max(y1, y2).value())});
}

Probe Probe::rect(const Box& box) {
    Probe probe;
    probe.shape = Shape::Box;
    probe.box = box;
    probe.x = box.midX().value();
    probe.y = box.midY().value();
    return probe;
}

Probe Probe::line(Real x1, Real y1, Real x2, Real y2) {
    Probe probe = rect(x1, y1, x2, y2);
    // An upright or level line stays a box, which covers the same pixels.
    if (probe.box.width() > 1 && probe.box.height() > 1) probe.shape = Shape::Line;
    probe.x = x1.value();
    probe.y = y1.value();
    probe.endX = x2.value();
    probe.endY = y2.value();
    return probe;
}

Probe Probe::circle(Real x, Real y, Real radius) {
    Probe probe = rect(x - radius, y - radius, x + radius, y + radius);
    if (radius > 0) probe.shape = Shape::Circle;
    probe.x = x.value();
    probe.y = y.value();
    probe.radius = radius.value();
    return probe;
}

Probe Probe::except(const Instance& instance) const {
    Probe probe = *this;
    // There is room for one ignored instance: on a probe made from an instance, this one takes its
    // place.
    probe.ignored = &instance;
    return probe;
}

bool overlaps(const Probe& probe, const Instance& other) {
    if (!other.exists() || &other == probe.ignored || !probe.box.meets(other.box())) return false;
    const Probe theirs(other);
    // The boxes are known to meet by now, and for two boxes that is the whole answer.
    if (probe.shape == Probe::Shape::Box && theirs.shape == Probe::Shape::Box) return true;
    return anyPiece(theirs, [&](const Polygon& piece) { return meets(probe, piece); });
}

Instance* touching(const Target& target, const Probe& probe) {
    if (!target.asKind()) return target && overlaps(probe, *target) ? target.get() : nullptr;
    for (Instance* other : world().instances.active(target.asKind())) {
        if (overlaps(probe, *other)) return other;
    }
    return nullptr;
}

std::vector<Instance*> allTouching(Kind kind, const Probe& probe, Order order) {
    std::vector<Instance*> found;
    for (Instance* other : world().instances.active(kind)) {
        if (overlaps(probe, *other)) found.push_back(other);
    }
    if (order == Order::Nearest) {
        const auto distance = [&](const Instance* to) {
            return distanceBetween(probe.x, probe.y, to->x, to->y).value();
        };
        // Stable, so equally near instances keep the order of the list.
        std::stable_sort(found.begin(), found.end(),
                         [&](Instance* a, Instance* b) { return distance(a) < distance(b); });
    }
    return found;
}

Instance* touchingSolid(const Probe& probe) {
    for (Instance* other : world().instances.solids()) {
        if (overlaps(probe, *other)) return other;
    }
    return nullptr;
}

bool touchesTiles(const Probe& probe, const TileMap& tiles) {
    if (probe.shape == Probe::Shape::Nothing) return false;
    // Clamping keeps the cells inside the map. A box that starts in column 12 of a map with 10
    // gets columns 12 to 9, so none is visited.
    const int firstColumn = max(TileMap::cellOf(probe.box.left), 0), firstRow = max(TileMap::cellOf(probe.box.top), 0);
    const int lastColumn = min(TileMap::cellOf(probe.box.right), tiles.columns() - 1);
    const int lastRow = min(TileMap::cellOf(probe.box.bottom), tiles.rows() - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (meetsTile(probe, tiles, column, row)) return true;
        }
    }
    return false;
}

Real gapBetween(const Instance& a, const Instance& b) { return gapBetween(a.box(), b.box()); }
Real gapBetween(const Instance& instance, Real x, Real y) { return gapBetween(instance.box(), Probe::point(x, y).box); }
Real distanceBetween(const Instance& a, const Instance& b) { return distanceBetween(a.x, a.y, b.x, b.y); }
Real directionBetween(const Instance& from, const Instance& to) { return directionBetween(from.x, from.y, to.x, to.y); }

}  // namespace qp
