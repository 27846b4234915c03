/*
 * Turns one map object into the placements it stands for. The object's shape chooses between a
 * single point, a rectangle (whole or filled with a grid) and a line, which becomes either a trail
 * of copies or one stretched placement for each side. Whatever the shape, every placement then
 * gets the object's kind, name and line, and after that its options, with standing on the ground
 * as the last step.
 */
#include "bake/room/placing.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/room/path.h"

namespace qp::bake {
namespace {

using Shape = MapObject::Shape;
using Placements = std::vector<Placement>;

constexpr double nodeSpacing = 48;
constexpr int mostCopies = 10000;

Placement at(Spot spot, double rotation) { return {.x = spot.x, .y = spot.y, .rotation = rotation}; }

Spot between(Spot from, Spot to) { return {(from.x + to.x) / 2, (from.y + to.y) / 2}; }

int checkedCount(double count, const Label& type) {
    // Written as a negated range so that a count that is not a number fails too, as does the
    // infinite one from a spacing of 0.
    if (!(count >= 1 && count <= mostCopies)) type.fail(fmt::format("makes {} copies", std::floor(count)));
    return static_cast<int>(count);
}

// Nobody stretches a node, so nodes need not say how far apart they are.
std::optional<double> spacingOf(const Label& type) {
    const auto every = type.number("every");
    return !every && type.word() == "oNode" ? nodeSpacing : every;
}

Placements inRectangle(const MapObject& object) {
    const auto spacing = spacingOf(object.type);
    if (!spacing) {
        // Spots 0 and 2 are opposite corners, so their middle is the rectangle's centre.
        Placement whole = at(between(object.spots[0], object.spots[2]), object.rotation);
        whole.width = object.width;
        whole.height = object.height;
        return {whole};
    }
    if (object.rotation != 0) object.type.fail("a grid cannot be turned");
    // Only whole cells count: a width of 100 with a spacing of 32 gives 3 columns, centred 16, 48
    // and 80 from the left, and the last 4 pixels stay bare. A rectangle narrower than one cell
    // fails.
    const int columns = checkedCount(object.width / *spacing, object.type);
    const int rows = checkedCount(object.height / *spacing, object.type);
    const Spot corner = object.spots[0];
    Placements grid;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid.push_back(at({corner.x + (column + 0.5) * *spacing, corner.y + (row + 0.5) * *spacing}, 0));
        }
    }
    return grid;
}

Placements trail(const MapObject& object, const Path& path) {
    // On a closed path the last stop would be the first again.
    const int ends = object.shape == Shape::polygon ? 0 : 1;
    const double length = lengthOf(path);
    const auto wanted = object.type.number("count");
    // An open line of 96 with a spacing of 48 gets 96 / 48 + 1 = 3 copies, a closed one of that
    // length 2. The tiny addition keeps rounding from losing the last copy.
    const int count = checkedCount(wanted ? *wanted : length / *spacingOf(object.type) + ends + 1e-6, object.type);
    // A given count spreads the copies from end to end: 3 on an open line of 96 stand 48 apart. A
    // single copy would otherwise divide by zero.
    const double spacing = wanted ? length / std::max(1, count - ends) : *spacingOf(object.type);

    const bool turns = object.type.has("along");
    Placements copies;
    for (const Stop& stop : stopsAlong(path, count, spacing)) copies.push_back(at(stop.spot, turns ? stop.heading : 0));
    return copies;
}

Placements onLine(const MapObject& object) {
    Path path = object.spots;
    // The closing side is added before smoothing, so that it is curved and filled like the others.
    if (object.shape == Shape::polygon) path.push_back(path.front());
    if (object.type.has("curve")) path = smoothed(path);
    if (object.type.has("count") || spacingOf(object.type)) return trail(object, path);

    Placements stretches;
    for (std::size_t i = 1; i < path.size(); ++i) {
        Placement& stretch = stretches.emplace_back(at(between(path[i - 1], path[i]), heading(path[i - 1], path[i])));
        stretch.width = distance(path[i - 1], path[i]);
        // Two equal points have no direction to stretch along.
        if (stretch.width == 0) object.type.fail("the line repeats a point");
    }
    return stretches;
}

void putOnGround(Placement& placement, double lift, const Label& type, const Terrain& solid) {
    const auto ground = solid.groundAt({placement.x, placement.y});
    if (!ground) type.fail(fmt::format("there is no ground below {},{}", placement.x, placement.y));
    // Up is towards smaller numbers, so the lift is subtracted: ground at 100.5 with a lift of 16
    // gives 84.
    placement.y = std::floor(*ground - lift);
    placement.standing = true;
}

void applyOptions(Placement& placement, const Label& type, const Terrain& solid) {
    const double scale = type.number("scale").value_or(1);
    placement.scaleX = scale * type.number("sx").value_or(1) * (type.has("mirror") ? -1 : 1);
    placement.scaleY = scale * type.number("sy").value_or(1) * (type.has("flip") ? -1 : 1);
    placement.rotation += type.number("angle").value_or(0);
    // Brings the angle into one turn, also from below zero: -90 becomes 270.
    placement.rotation -= 360 * std::floor(placement.rotation / 360);
    // Done for each copy by itself, so the copies of a trail can follow uneven ground.
    if (const auto lift = type.number("ground")) putOnGround(placement, *lift, type, solid);
}

}  // namespace

Placements placementsOf(const MapObject& object, const Terrain& solid) {
    if (object.type.word().empty()) object.type.fail("the object has no type");
    Placements placements = object.shape == Shape::point       ? Placements{at(object.spots[0], object.rotation)}
                            : object.shape == Shape::rectangle ? inRectangle(object)
                                                               : onLine(object);
    for (Placement& placement : placements) {
        placement.kind = object.type.word();
        placement.name = object.name;
        placement.line = object.type.where().line;
        applyOptions(placement, object.type, solid);
    }
    return placements;
}

}  // namespace qp::bake
