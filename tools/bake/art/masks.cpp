/*
 * Turns a clip's mask statements, or a lone "box" where it has none, into convex shapes for each
 * frame. buildMask takes the frame range off a statement, asks ShapeReader for the polygons in
 * each frame of that range and appends them snapped, so statements with overlapping ranges add up.
 * Hulls, ear cutting and the box test share one winding, in which turn is positive at a corner
 * that bulges outwards. summarise comes last, because it compares the finished frames.
 */
#include "bake/art/masks.h"

#include <fmt/core.h>

namespace qp::bake::art {
namespace {

using Polygon = std::vector<Point>;
using Polygons = std::vector<Polygon>;

// Twice the triangle's area; the sign tells which way it turns.
double turn(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The index wraps, so callers ask for the corner before i as i + size - 1: an unsigned i - 1 would
// underflow at 0. The polygon must not be empty.
Point corner(const Polygon& polygon, std::size_t i) { return polygon[i % polygon.size()]; }

// Positive where the polygon bulges, zero on a straight line and negative in a dent: corner (1, 0)
// between (0, 0) and (1, 1) gives 1.
double turnAt(const Polygon& p, std::size_t i) { return turn(corner(p, i + p.size() - 1), p[i], corner(p, i + 1)); }

Polygons rectangle(const Box& box) {
    if (box.empty()) return {};
    // summarise compares corners in this same order to recognise a box, so the two must change
    // together.
    return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

Polygons ellipse(Point centre, double radiusX, double radiusY) {
    Polygon polygon;
    for (int i = 0; i < maxShapePoints; ++i) {
        const Point unit = Affine::turn(360.0 * i / maxShapePoints)(Point{1, 0});
        polygon.push_back({centre.x + unit.x * radiusX, centre.y + unit.y * radiusY});
    }
    return {polygon};
}

// With the flattest corners dropped until a shape can hold it.
Polygon convexHull(Polygon points) {
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    Polygon hull;
    // The first pass goes left to right and the second comes back, each building one side and
    // popping points that do not turn outwards. start keeps the second pass from popping the first
    // side.
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const std::size_t start = hull.size();
        for (Point point : points) {
            while (hull.size() >= start + 2 && turn(hull.end()[-2], hull.back(), point) <= 1e-9) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a side is the first of the next, so it is dropped here. A single point
        // therefore leaves an empty hull, and points on one line leave two.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    while (hull.size() > maxShapePoints) {
        std::size_t flattest = 0;
        for (std::size_t i = 1; i < hull.size(); ++i) {
            // turnAt is twice the area lost by dropping the corner, so the smallest goes first. It
            // is measured anew each round, since a removal changes both neighbours.
            if (turnAt(hull, i) < turnAt(hull, flattest)) flattest = i;
        }
        hull.erase(hull.begin() + flattest);
    }
    return hull;
}

bool isEar(const Polygon& polygon, std::size_t i) {
    const Point a = corner(polygon, i + polygon.size() - 1), b = polygon[i], c = corner(polygon, i + 1);
    // Runs over the corners other than a, b and c. One that lies on the triangle's border also
    // spoils the ear.
    for (std::size_t other = 2; other + 1 < polygon.size(); ++other) {
        const Point p = corner(polygon, i + other);
        if (turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0) return false;
    }
    return turn(a, b, c) > 0;
}

// Cuts off triangles until what is left is convex.
Polygons convexPieces(Polygon polygon, const Statement& statement) {
    double area = 0;
    // Twice the signed area, summed from triangles with the origin. The tests below need the
    // positive winding, so a negative sum reverses the polygon.
    for (std::size_t i = 0; i < polygon.size(); ++i) area += turn({}, polygon[i], corner(polygon, i + 1));
    if (area == 0) statement.fail("the polygon has no area");
    if (area < 0) std::reverse(polygon.begin(), polygon.end());

    Polygons pieces;
    const auto fitsAShape = [&] {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            if (turnAt(polygon, i) < 0) return false;
        }
        return polygon.size() <= maxShapePoints;
    };
    // Convex polygons with too many points are cut down too. Each round removes one corner: the L
    // (0,0) (2,0) (2,1) (1,1) (1,2) (0,2) loses (2,0) and then (2,1), leaving two triangles and a
    // piece with four corners.
    while (!fitsAShape()) {
        std::size_t ear = 0;
        while (ear < polygon.size() && !isEar(polygon, ear)) ++ear;
        if (ear == polygon.size()) statement.fail("the polygon crosses itself");
        pieces.push_back({corner(polygon, ear + polygon.size() - 1), polygon[ear], corner(polygon, ear + 1)});
        polygon.erase(polygon.begin() + ear);
    }
    pieces.push_back(polygon);
    return pieces;
}

// Takes "2-5:" off the front of a shape.
std::pair<int, int> takeFrameRange(Statement& statement, int frames) {
    std::string& word = statement.words[0];
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) return {0, frames - 1};
    const std::string range = word.substr(0, colon);
    word.erase(0, colon + 1);
    // "2-5:rect" leaves "rect" in the word, but "2-5: rect" leaves it empty, and then it must go
    // so that the shape's name is the first word.
    if (word.empty()) statement.words.erase(statement.words.begin());

    const std::size_t dash = range.find('-');
    const auto first = parseNumber(range.substr(0, dash));
    const auto last = dash == std::string::npos ? first
                      : range.ends_with('-')    ? frames - 1
                                                : parseNumber(range.substr(dash + 1));
    if (!first || !last || statement.words.empty()) statement.fail("write frames before a shape as 3: or 2-5: or 4-:");
    if (*first > *last || *last >= frames) {
        statement.fail(fmt::format("the mask names frames {}, but the clip has frames 0-{}", range, frames - 1));
    }
    return {*first, *last};
}

Polygons drawnShape(const Statement& statement) {
    std::vector<double> n;
    for (auto word = statement.words.begin() + 1; word != statement.words.end(); ++word) {
        if (!parseNumber(*word)) statement.fail(*word + " is no number");
        n.push_back(*parseNumber(*word));
    }
    const std::string& shape = statement.words[0];
    if (shape == "rect" && n.size() == 4 && n[0] < n[2] && n[1] < n[3]) return rectangle({n[0], n[1], n[2], n[3]});
    if (shape == "circle" && n.size() == 3 && n[2] > 0) return ellipse({n[0], n[1]}, n[2], n[2]);
    if (shape == "ellipse" && n.size() == 4 && n[2] > 0 && n[3] > 0) return ellipse({n[0], n[1]}, n[2], n[3]);
    if (shape == "poly" && n.size() >= 6 && n.size() % 2 == 0) {
        Polygon polygon;
        for (std::size_t i = 0; i < n.size(); i += 2) polygon.push_back({n[i], n[i + 1]});
        return convexPieces(polygon, statement);
    }
    statement.fail(
        "a mask shape is box, frame, full, none, part NODE, rect LEFT TOP RIGHT BOTTOM, circle X Y R, "
        "ellipse X Y RX RY or poly X Y X Y X Y...");
}

struct ShapeReader {
    const Clip& clip;
    const std::vector<Box>& solidBoxes;
    Painter& painter;

    Polygons shapesAt(const Statement& statement, int frame) const {
        const std::vector<std::string>& words = statement.words;
        if (words[0] == "part" && words.size() == 2) return hullsOf(statement, frame);
        if (words.size() > 1) return drawnShape(statement);
        if (words[0] == "none") return {};
        if (words[0] == "frame") return rectangle(solidBoxes[frame]);
        if (words[0] == "box") {
            // The union over all frames, so the mask stands still while the picture moves. If no
            // frame has a solid box, the clip's own box serves, if there is one.
            Box box;
            for (const Box& solid : solidBoxes) box.add(solid);
            return rectangle(box.empty() ? clip.box.value_or(box) : box);
        }
        if (words[0] != "full") return drawnShape(statement);
        if (!clip.box) statement.fail("a full mask needs a size");
        return rectangle(*clip.box);
    }

    Polygons hullsOf(const Statement& statement, int frame) const {
        const std::string& node = statement.words[1];
        const auto hasNode = [&](const Keyframe& key) { return findNode(key.drawing, node) != nullptr; };
        // Looks through the drawings of all keys: a node absent from this frame only yields no
        // shapes, but a name found nowhere is an error.
        if (std::none_of(clip.keys.begin(), clip.keys.end(), hasNode)) statement.fail("there is no node " + node);

        // Each copy gets a hull of its own; one hull round several would cover the gaps between
        // them.
        std::map<int, Polygon> rims;
        for (const Stamp& stamp : stampsOf(clip, frame)) {
            if (stamp.node != node) continue;
            for (Point point : painter.rim(stamp)) rims[stamp.copy].push_back(point);
        }
        Polygons hulls;
        for (const auto& [copy, rim] : rims) {
            if (Polygon hull = convexHull(rim); hull.size() >= 3) hulls.push_back(hull);
        }
        return hulls;
    }
};

// A sixteenth of a pixel is fine enough, and makes the ends of a circle exact.
float snapped(double coordinate) { return static_cast<float>(std::round(coordinate * 16) / 16 + 0.0); }

// Exact comparison works because both sides have been snapped. Order counts too: the same polygon
// begun at another corner is different.
bool sameShapes(const std::vector<MaskShape>& a, const std::vector<MaskShape>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const MaskShape& s, const MaskShape& t) {
        const auto samePoint = [](MaskPoint p, MaskPoint q) { return p.x == q.x && p.y == q.y; };
        return std::equal(s.begin(), s.end(), t.begin(), t.end(), samePoint);
    });
}

// Finds the bounds, and keeps a mask that never changes only once.
void summarise(Mask& mask) {
    Box bounds;
    for (const auto& shapes : mask.frames) {
        for (const MaskShape& shape : shapes) {
            for (MaskPoint point : shape) bounds.add(Point{point.x, point.y});
        }
    }
    // A mask without area ends up with no frames, which also ensures that frames[0] below exists.
    if (bounds.empty()) return mask.frames.clear();
    mask.bounds = {snapped(bounds.left), snapped(bounds.top), snapped(bounds.right), snapped(bounds.bottom)};

    const auto isAsFirst = [&](const auto& shapes) { return sameShapes(shapes, mask.frames[0]); };
    if (!std::all_of(mask.frames.begin(), mask.frames.end(), isAsFirst)) return;
    mask.frames.resize(1);
    const auto [left, top, right, bottom] = mask.bounds;
    mask.isBox = sameShapes(mask.frames[0], {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}});
}

}  // namespace

Mask buildMask(const Clip& clip, const std::vector<Box>& solidBoxes, Painter& painter) {
    const ShapeReader reader{clip, solidBoxes, painter};
    Mask mask;
    mask.frames.resize(clip.frames);
    // A copy, because takeFrameRange edits the words.
    for (Statement statement : clip.mask ? statements(*clip.mask) : std::vector{Statement{{"box"}, clip.where}}) {
        const auto [first, last] = takeFrameRange(statement, clip.frames);
        for (int frame = first; frame <= last; ++frame) {
            for (const Polygon& polygon : reader.shapesAt(statement, frame)) {
                MaskShape& shape = mask.frames[frame].emplace_back();
                // 3.14 becomes 3.125: 50.24 sixteenths round to 50.
                for (Point point : polygon) shape.push_back({snapped(point.x), snapped(point.y)});
            }
        }
    }
    summarise(mask);
    return mask;
}

}  // namespace qp::bake::art
