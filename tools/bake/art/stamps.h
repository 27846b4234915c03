#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "bake/art/clip.h"
#include "bake/art/image.h"

namespace qp::bake::art {

// One part, laid down once.
struct Stamp {
    Part part;
    Affine place;  // from the part's pivot to the sprite's origin
    Paint paint;
    double outline = 0;

    std::string node;
    int copy = 0;  // the same for all stamps that one copy of a node makes
    std::tuple<double, int, int, int> order;
};

// A frame of a clip, back to front. The frame may lie between two.
std::vector<Stamp> stampsOf(const Clip& clip, double frame);

}  // namespace qp::bake::art
