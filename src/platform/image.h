#pragma once

#include <string>
#include <vector>

#include "runtime/color.h"

namespace qp {

// A finished frame.
struct Image {
    int width = 0, height = 0;
    std::vector<Color> pixels;  // rows from the top

    Color at(int x, int y) const { return pixels[y * width + x]; }
};

// The bytes of a PNG file.
std::string encodePng(const Image& image);

}  // namespace qp
