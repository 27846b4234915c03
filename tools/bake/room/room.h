#pragma once

#include "bake/common/job.h"
#include "bake/room/terrain.h"
#include "runtime/layout.h"

namespace qp::bake {

// The terrain of one layer, before it has been given its looks.
struct TerrainLayer {
    std::size_t layer;  // index into the layout's layers
    std::string theme;
    bool isSolid;
    Terrain terrain;
    Where where;
};

// A map worked out into what the game loads.
struct RoomPlan {
    Layout layout;
    Terrain solid;
    std::vector<TerrainLayer> terrains;
    std::vector<AssetName> sprites;  // that it shows
};

RoomPlan planRoom(const TiledMap& map);

}  // namespace qp::bake
