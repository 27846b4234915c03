#pragma once

#include "bake/common/files.h"

namespace qp::bake {

// Draws a room's terrain, instances and route, cut into strips, on as many pictures as it takes. Returns their paths.
std::vector<fs::path> drawOverview(const fs::path& root, const std::string& room, double zoom);

}  // namespace qp::bake
