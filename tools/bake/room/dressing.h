#pragma once

#include "bake/room/room.h"
#include "bake/room/theme.h"

namespace qp::bake {

// A terrain layer as it is seen: a tile for each cell that looks different, and where each goes.
struct DressedTerrain {
    std::vector<art::Image> tiles;  // the first is the empty one
    TileMap map;
};

// Solid layers that touch count as one mass, with no edge between them.
DressedTerrain dress(const TerrainLayer& layer, const Terrain& allSolid, const Theme& theme, Sprite tileSet);

}  // namespace qp::bake
