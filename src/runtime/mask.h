#pragma once

#include <vector>

namespace qp {

struct MaskPoint {
    float x = 0, y = 0;
};

// Edges lie between pixels: a 24 x 60 body about its centre is {-12, -30, 12, 30}.
struct MaskRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A convex polygon in world pixels from the sprite's origin, in either winding.
using MaskShape = std::vector<MaskPoint>;
inline constexpr int maxShapePoints = 16;

// What a sprite collides with.
struct Mask {
    // The shapes of each animation frame, possibly none. A single entry serves all frames; no entry never collides.
    std::vector<std::vector<MaskShape>> frames;
    MaskRect bounds;     // around the shapes of all frames
    bool isBox = false;  // every frame is exactly `bounds`
};

}  // namespace qp
