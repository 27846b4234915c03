/*
 * Builds the solid shape of a room out of a small set of tiles: empty, full, and slopes of 1:1,
 * 1:2 and 1:4 that are solid either below or above their edge. An object becomes a polygon, the
 * polygon's sides are split into crossings by column, and pairs of crossings are filled cell by
 * cell into the grid. Each cell is united with what is there or cut from it, and an error is
 * thrown where the result is no single tile. The finished grid answers where the ground is and
 * gives the collision tiles.
 */
#include "bake/room/terrain.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qp::bake {
namespace {

// Where a polygon's side enters and leaves one column of cells.
struct Crossing {
    int left, right;
    // Comparing the sums compares the heights at the middle of the column, so two sides that touch
    // at one edge still have an order: 64 to 64 comes before 64 to 96.
    bool operator<(const Crossing& other) const { return left + right < other.left + other.right; }
};

// The part of a row's cell that lies below the crossing.
TileShape below(Crossing crossing, int row) {
    // A crossing from 64 to 72 gives 0 and 8 in row 2, a slope. In row 1 both ends are clamped to
    // 32, which is empty, and in row 3 to 0, which is full.
    const auto within = [&](int y) { return static_cast<std::int8_t>(std::clamp(y - row * tileSize, 0, tileSize)); };
    return {within(crossing.left), within(crossing.right)};
}

// Nothing if no one tile has that shape.
std::optional<TileShape> unite(TileShape a, TileShape b) {
    if (a.isEmpty() || b == fullTile) return b;
    if (b.isEmpty() || a == fullTile) return a;
    const auto notBelow = [](TileShape upper, TileShape lower) {
        return upper.left <= lower.left && upper.right <= lower.right;
    };
    // A floor and a ceiling together fill the cell only if no gap is left between their edges.
    // With a gap, no tile has the shape.
    if (a.ceiling != b.ceiling) {
        if (a.ceiling ? notBelow(b, a) : notBelow(a, b)) return fullTile;
    } else if (notBelow(a, b) || notBelow(b, a)) {
        // Of two floors the one with the higher edge covers the other, of two ceilings the one
        // with the lower edge. Edges that cross, such as 0 to 32 and 32 to 0, match neither way
        // and give nothing.
        return notBelow(a, b) != a.ceiling ? a : b;
    }
    return {};
}

std::optional<TileShape> subtract(TileShape from, TileShape hole) {
    // What is left is the inverse of everything that was already missing together with the hole,
    // so uniting is the only case that needs working out.
    const auto gone = unite(from.inverse(), hole);
    return gone ? std::optional(gone->inverse()) : std::nullopt;
}

BakeError noTileFits(int column, int row, const Where& where) {
    return {where, fmt::format("no tile fits where two slopes meet at {},{}", column * tileSize, row * tileSize)};
}

void checkSide(Spot from, Spot to, const Where& where) {
    // Checking the start is enough, because each corner is the start of one side.
    if (std::fmod(from.x, tileSize) != 0 || std::fmod(from.y, tileSize) != 0) {
        throw BakeError(where, fmt::format("the corner {},{} is off the 32 px grid", from.x, from.y));
    }
    const double run = std::abs(to.x - from.x), rise = std::abs(to.y - from.y);
    if (run != 0 && rise != 0 && run != rise && run != 2 * rise && run != 4 * rise) {
        throw BakeError(where, fmt::format("no tile fits the slope from {},{} to {},{}: it must be 1:1, 1:2 or 1:4",
                                           from.x, from.y, to.x, to.y));
    }
}

std::map<int, std::vector<Crossing>> crossingsByColumn(const std::vector<Spot>& polygon, const Where& where) {
    std::map<int, std::vector<Crossing>> crossings;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Spot from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        checkSide(from, to, where);
        if (from.x > to.x) std::swap(from, to);
        const auto heightAt = [&](int x) {
            return static_cast<int>(from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x));
        };
        // An upright side has no width, so it adds no crossing and its height, which would divide
        // by zero, is not asked for. Other heights come out whole: a 1:4 side drops or rises 8 per
        // column.
        for (int x = static_cast<int>(from.x); x < to.x; x += tileSize) {
            crossings[TileMap::cellOf(x)].push_back({heightAt(x), heightAt(x + tileSize)});
        }
    }
    return crossings;
}

// A polyline is the skyline of ground that reaches to the room's bottom, or a slab of some thickness.
std::vector<Spot> outlineOf(const MapObject& object, double roomBottom) {
    std::vector<Spot> outline = object.spots;
    if (object.shape == MapObject::Shape::point) object.type.fail("terrain is a rectangle, a polygon or a polyline");
    if (object.shape != MapObject::Shape::polyline) return outline;
    if (const auto thickness = object.type.number("thick")) {
        for (auto spot = object.spots.rbegin(); spot != object.spots.rend(); ++spot) {
            // The lower edge runs backwards, so that the outline goes once around the slab. These
            // corners must lie on the grid too.
            outline.push_back({spot->x, spot->y + *thickness});
        }
    } else {
        // A roof is filled up to the top of the room instead.
        const double end = object.type.word() == "roof" ? 0 : roomBottom;
        outline.insert(outline.end(), {{outline.back().x, end}, {outline.front().x, end}});
    }
    return outline;
}

}  // namespace

TileShape TileShape::inverse() const {
    if (isSloped()) return {left, right, !ceiling};
    return isEmpty() ? fullTile : TileShape();
}

std::vector<Spot> TileShape::corners() const {
    if (isEmpty()) return {};
    const double leftEnd = left, rightEnd = right;
    std::vector<Spot> spots =
        ceiling ? std::vector<Spot>{{0, 0}, {tileSize, 0}, {tileSize, rightEnd}, {0, leftEnd}}
                : std::vector<Spot>{{0, leftEnd}, {tileSize, rightEnd}, {tileSize, tileSize}, {0, tileSize}};
    // Where the solid part has no height at one side, two corners fall together and one is
    // dropped, leaving a triangle. The last goes first, so that the indices below still hold.
    if (spots[0].y == spots[3].y) spots.pop_back();
    if (spots[1].y == spots[2].y) spots.erase(spots.begin() + 1);
    return spots;
}

// A shape's position in this list is its tile number in the collision map, so the order must not
// change: empty is 0, full is 1, then 14 floors and 14 ceilings.
const std::vector<TileShape>& tileShapes() {
    static const std::vector<TileShape> shapes = [] {
        std::vector<TileShape> all = {{}, fullTile};
        for (bool ceiling : {false, true}) {
            const auto add = [&](int left, int right) {
                all.push_back({static_cast<std::int8_t>(left), static_cast<std::int8_t>(right), ceiling});
            };
            for (int rise : {32, 16, 8}) {
                for (int y = tileSize; y > 0; y -= rise) add(y, y - rise);
                for (int y = 0; y < tileSize; y += rise) add(y, y + rise);
            }
        }
        return all;
    }();
    return shapes;
}

TileShape Terrain::at(int column, int row) const {
    const TileShape nearest = cells_[std::clamp(row, 0, rows_ - 1) * columns_ + std::clamp(column, 0, columns_ - 1)];
    const bool inside = column >= 0 && row >= 0 && column < columns_ && row < rows_;
    // Terrain goes on beyond the room as its nearest cell does, except that a slope there
    // continues as full ground.
    return inside || !nearest.isSloped() ? nearest : fullTile;
}

void Terrain::shape(const MapObject& object) {
    const std::string& word = object.type.word();
    if (!word.empty() && word != "ground" && word != "roof" && word != "cut") {
        object.type.fail("terrain is 'ground', 'roof' or 'cut', not '" + word + "'");
    }
    fill(outlineOf(object, rows_ * tileSize), word == "cut", object.type.where());
}

void Terrain::fill(const std::vector<Spot>& polygon, bool cut, const Where& where) {
    for (auto& [column, crossings] : crossingsByColumn(polygon, where)) {
        if (column < 0 || column >= columns_) continue;
        // From top to bottom the crossings alternate between entering and leaving the polygon, so
        // each pair encloses one solid stretch.
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const Crossing top = crossings[i], bottom = crossings[i + 1];
            const int firstRow = std::max(0, TileMap::cellOf(std::min(top.left, top.right)));
            // One less, so that a bottom edge at 128 ends in row 3 and does not touch row 4. Rows
            // outside the room are left out.
            const int lastRow = std::min(rows_ - 1, TileMap::cellOf(std::max(bottom.left, bottom.right) - 1));
            for (int row = firstRow; row <= lastRow; ++row) {
                // Below the top but not below the bottom. This fails if a slab is so thin that
                // both of its slopes cut through the same cell.
                const auto between = subtract(below(top, row), below(bottom, row));
                if (!between) throw noTileFits(column, row, where);
                merge(column, row, *between, cut, where);
            }
        }
    }
}

void Terrain::merge(int column, int row, TileShape shape, bool cut, const Where& where) {
    TileShape& cell = cells_[row * columns_ + column];
    const auto merged = cut ? subtract(cell, shape) : unite(cell, shape);
    if (!merged) throw noTileFits(column, row, where);
    cell = *merged;
}

// The other terrain should have the same size, as its cells are taken by the same columns and
// rows.
void Terrain::add(const Terrain& other, const Where& where) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) merge(column, row, other.at(column, row), false, where);
    }
}

std::optional<double> Terrain::groundAt(Spot spot) const {
    const int column = static_cast<int>(std::floor(spot.x / tileSize));
    const auto isFloor = [&](int row) { return !at(column, row).isEmpty() && !at(column, row).ceiling; };
    // Looks down from the spot for the first cell with a floor, passing over ceilings. If that
    // cell is full, the spot may be inside the ground, so the search then climbs to the surface.
    int row = std::max(0, static_cast<int>(spot.y / tileSize));
    while (row < rows_ && !isFloor(row)) ++row;
    if (row >= rows_) return {};
    while (row > 0 && at(column, row) == fullTile && isFloor(row - 1)) --row;
    const TileShape floor = at(column, row);
    // For an x of 48 and a slope from 0 to 16 in row 3, halfway across the cell gives 96 + 8 =
    // 104.
    return row * tileSize + std::lerp(floor.left, floor.right, spot.x / tileSize - column);
}

TileMap Terrain::collisionMap(Sprite tileSet) const {
    const std::vector<TileShape>& shapes = tileShapes();
    TileMap map(tileSet, columns_, rows_);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            map.set(column, row, std::find(shapes.begin(), shapes.end(), at(column, row)) - shapes.begin());
        }
    }
    return map;
}

}  // namespace qp::bake
