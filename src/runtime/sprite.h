#pragma once

#include <string>
#include <string_view>

#include "runtime/asset.h"
#include "runtime/mask.h"

namespace qp {

// What game logic knows of a sprite. Sizes are world pixels, before trimming.
struct SpriteInfo {
    std::string name;
    int frames = 0;
    double speed = 0;  // animation frames per game frame
    int width = 0, height = 0;
    int originX = 0, originY = 0;  // from the top-left corner
    Mask mask;
};

// Fast enough for every collision query. "None" has no frames, no size and no mask.
const SpriteInfo& info(Sprite sprite);
// For the data tables. None if there is no such sprite.
Sprite findSprite(std::string_view name);
// Whether the art has it, as it has "None".
bool isKnown(Sprite sprite);

}  // namespace qp
