#pragma once

#include "bake/room/terrain.h"
#include "runtime/layout.h"

namespace qp::bake {

// What one object of a map stands for: a single thing, a trail or grid of them, or the stretches of a line.
// Ids and layers are left to the caller.
std::vector<Placement> placementsOf(const MapObject& object, const Terrain& solid);

}  // namespace qp::bake
