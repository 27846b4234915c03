// Reading the collision tiles as heights instead of shapes. Nothing in play moves this way at present.
#pragma once

#include "player/terrain.h"

namespace qp {

// The tile under the top-left corner of its box, were it at x, y.
TileMap::Tile tileGetIndexAt(const Instance& self, Real x, Real y, std::string_view layer = collisionLayer);

// How far a pixel lies below the surface of its cell. Negative above it; an empty cell's surface is its floor.
int InSlope(const TileMap& tiles, int px, int py);
// The same, measuring from the left of the cell.
int InSlopeHorz(const TileMap& tiles, int px, int py);

// For a move to x, y: brings it up against a full tile in its way, and sets it on a slope. True if either happened.
bool TileCollision(Instance& self, Real x, Real y);

}  // namespace qp
