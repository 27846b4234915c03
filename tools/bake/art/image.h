#pragma once

#include <cstdint>
#include <vector>

#include "bake/art/geometry.h"
#include "runtime/color.h"

namespace qp::bake::art {

// Premultiplied by alpha.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A rectangle of texels that knows where it lies: coordinates count from the pivot or origin, not from its corner.
struct Image {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<Texel> texels;

    Image() = default;
    explicit Image(const Box& area);

    Box area() const { return Affine::shift(left, top)(Box{0, 0, 1.0 * width, 1.0 * height}); }
    Texel& at(int x, int y) { return texels[(y - top) * width + x - left]; }
    const Texel& at(int x, int y) const { return texels[(y - top) * width + x - left]; }
};

// How a picture is coloured as it is laid on another.
struct Paint {
    double red = 1, green = 1, blue = 1, opacity = 1;
    double flash = 0;
    bool adds = false;
};

// The source needs a transparent rim, one texel wide.
void composite(Image& canvas, const Image& source, const Affine& toCanvas, const Paint& paint);
// With a line of these radii, in texels, behind the edge of whatever is at least half opaque.
Image outlined(const Image& image, double radiusX, double radiusY, Color color);
// The box round the texels that are at least so opaque.
Box coverage(const Image& image, int minAlpha);
// What lies outside the image is transparent.
Image cropped(const Image& image, const Box& area);

}  // namespace qp::bake::art
