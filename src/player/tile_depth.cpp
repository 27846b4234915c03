/*
 * Treats collision tiles as columns with a height, and moves an instance by them. The depth of a
 * pixel in its cell comes from counting the empty rows above the ground, and TileCollision uses
 * that depth to set feet on a slope after it has dealt with full tiles. A debugging cursor shows
 * the ordinary shape check at work beside it.
 */
#include "player/tile_depth.h"

#include "core/active.h"
#include "core/globals.h"
#include "player/phases.h"
#include "runtime/input.h"

namespace qp {
namespace {

constexpr int size = TileMap::tileSize;

// With tiles of 16 px, pixel 20 gives 16, the first pixel of its cell.
int cellStart(int pixel) { return TileMap::cellOf(pixel) * size; }

// The empty rows above the first solid pixel of this column of the cell.
int tileHeights(const TileMap& tiles, int px, int py) {
    // A column with nothing solid in it stops at the tile size, which puts its surface at the
    // bottom of the cell.
    int rows = 0;
    while (rows < size && !touchesTiles(Probe::point(px, cellStart(py) + rows), tiles)) ++rows;
    return rows;
}

// Looks at the two corners of the leading edge, shifted by the step. If dx is not 0, dy plays no
// part in which edge is chosen.
bool edgeMeetsBlock(const TileMap& tiles, const Box& box, int dx, int dy) {
    const auto full = [&](int px, int py) { return tiles.atPixel(px + dx, py + dy) == TileMap::full; };
    const int side = dx > 0 ? box.right : box.left, end = dy > 0 ? box.bottom : box.top;
    return dx != 0 ? full(side, box.top) || full(side, box.bottom) : full(box.left, end) || full(box.right, end);
}

// A large box on the mouse that shows where it would collide. Place it in a room by hand.
struct oCollCursor : Instance {
    oCollCursor() { shapeAsZone(*this); }

    void step() override {
        // Scales from screen to view, so the cursor stays under the mouse at any zoom.
        x = view().x + mouseOnScreen().x * view().width / screenWidth;
        y = view().y + mouseOnScreen().y * view().height / screenHeight;
        scaleX = scaleY = 5;
        tint = CollisionCheck(*this, x, y) ? colors::red : colors::white;
    }
};

}  // namespace

REGISTER_KIND(oCollCursor);

TileMap::Tile tileGetIndexAt(const Instance& self, Real x, Real y, std::string_view layer) {
    const Layer* found = findLayer(layer);
    const Box box = self.boxAt(x, y);
    return found ? found->tiles.atPixel(box.left, box.top) : TileMap::empty;
}

// For example, with 16 px tiles, py 20 is row 4 of its cell. If the ground starts at row 6, the
// result is 4 - 6 = -2, two pixels above the surface.
int InSlope(const TileMap& tiles, int px, int py) { return py - cellStart(py) - tileHeights(tiles, px, py); }

int InSlopeHorz(const TileMap& tiles, int px, int py) { return px - cellStart(px) - tileHeights(tiles, px, py); }

bool TileCollision(Instance& self, Real x, Real y) {
    constexpr int maxCreep = 30;

    const Layer* layer = findLayer(collisionLayer);
    if (!layer) return false;
    const auto meets = [&](int dx, int dy) { return edgeMeetsBlock(layer->tiles, self.box(), dx, dy); };

    const int dx = toInt(pixelStep(x - self.x)), dy = toInt(pixelStep(y - self.y));
    const bool wall = dx != 0 && meets(dx, 0);
    // Creeps on until the next pixel is blocked, 30 at most, so it ends flush against the tile.
    if (wall) creep(self.x, sign(dx), maxCreep, [&] { return !meets(sign(dx), 0); });
    const bool floor = dy != 0 && meets(0, dy);
    if (floor) creep(self.y, sign(dy), maxCreep, [&] { return !meets(0, sign(dy)); });

    const int footX = toInt(self.x), footY = self.box().bottom;
    const bool slope = layer->tiles.atPixel(footX, footY) > TileMap::full;
    // Leaves the foot one pixel above the surface, from either side: a depth of 3 lifts it by 4,
    // and a depth of -2 lowers it by 1. The foot is read after the creeping, which may have moved
    // it.
    if (slope) self.y -= InSlope(layer->tiles, footX, footY) + 1;
    return wall || floor || slope;
}

}  // namespace qp
