#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/art/drawing.h"
#include "bake/art/geometry.h"
#include "runtime/atlas.h"

namespace qp::bake::art {

// Turns the fraction of time between two keys into the fraction of the way.
using Ease = double (*)(double);

struct Keyframe {
    double frame = 0;
    Ease ease = nullptr;  // how it is reached
    Drawing drawing;
};

// A sprite as its source describes it, with all that it borrows worked in.
struct Clip {
    std::string name;
    Where where;
    std::optional<int> number;

    std::vector<Keyframe> keys;
    int frames = 1;
    bool loops = false;
    double speed = 0;
    std::vector<std::string> texts;  // by frame

    double outline = 1.25;
    std::optional<Box> box;  // if its size is fixed
    bool wrapsX = false, wrapsY = false;
    std::optional<double> density;
    NineSlice slice;
    bool invisible = false;
    std::optional<Value> mask;

    std::string font;
    std::optional<double> advance;
    std::vector<std::vector<Color>> palette;

    Drawing drawingAt(double frame) const;
};

Clip readClip(Library& library, const Source& family, const Value& definition);

}  // namespace qp::bake::art
