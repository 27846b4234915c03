/*
 * Tells movers whether a place in the level is taken, by looking at the tiles of a named layer and
 * at solid instances. The general checks build a probe from the instance and test its whole shape,
 * while the one for spinning shots samples single points on the leading edge. A layer that does
 * not exist counts as empty, so only solid instances can block there.
 */
#include "player/terrain.h"

namespace qp {
namespace {

bool meetsTiles(const Probe& probe, std::string_view layerName) {
    const Layer* layer = findLayer(layerName);
    return layer && touchesTiles(probe, layer->tiles);
}

// Slopes do not count here, only a tile that fills its cell.
bool fullTileAt(Real x, Real y) {
    const Layer* layer = findLayer(collisionLayer);
    return layer && layer->tiles.atPixel(toInt(x), toInt(y)) == TileMap::full;
}

}  // namespace

bool CollisionCheck(const Instance& self, Real x, Real y, std::string_view layer) {
    return CollisionCheck(Probe(self, x, y), layer);
}

bool CollisionCheck(const Probe& probe, std::string_view layer) {
    return meetsTiles(probe, layer) || touchingSolid(probe);
}

bool tileCollisionCheck(const Instance& self, Real x, Real y, std::string_view layer) {
    return meetsTiles({self, x, y}, layer);
}

bool CollisionCheckStill(Instance& self, Real x, Real y) {
    // On a quarter turn, so that its box does not swell and shrink as it spins.
    ScopedValue squared(self.rotation, floor(self.rotation / 90) * 90 % 360);
    const Box box = self.box();
    const Real dx = x - self.x, dy = y - self.y;
    const Real frontX = (dx > 0 ? box.right : box.left) + dx, frontY = (dy < 0 ? box.top : box.bottom) + dy;

    if (dx == 0 && dy == 0) return false;
    if (touchingSolid({self, x, y})) return true;
    // A straight move tests both ends and the middle of the leading edge; a diagonal one tests
    // just the leading corner. At 100 degrees the box is measured as at 90.
    if (dy == 0) return fullTileAt(frontX, box.top) || fullTileAt(frontX, self.y) || fullTileAt(frontX, box.bottom);
    if (dx == 0) return fullTileAt(box.left, frontY) || fullTileAt(self.x, frontY) || fullTileAt(box.right, frontY);
    return fullTileAt(frontX, frontY);
}

}  // namespace qp
