#pragma once

#include <vector>

#include "bake/art/painter.h"
#include "runtime/mask.h"

namespace qp::bake::art {

// The clip's mask. `solidBoxes` are the boxes round the picture of each frame, in whole pixels.
Mask buildMask(const Clip& clip, const std::vector<Box>& solidBoxes, Painter& painter);

}  // namespace qp::bake::art
