#pragma once

#include <vector>

#include "bake/art/painter.h"
#include "runtime/sprite.h"

namespace qp::bake::art {

struct PaintedSprite {
    SpriteInfo info;
    double density = 2;
    std::vector<Image> frames;  // trimmed, in texels from the origin
};

PaintedSprite paintClip(const Clip& clip, Painter& painter);

}  // namespace qp::bake::art
