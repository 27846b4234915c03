#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bake/art/stamps.h"

namespace qp::bake::art {

// Turns stamps into texels. Each part is rendered once for each size, finer than needed, and then laid down turned.
class Painter {
public:
    // In pixels from the sprite's origin. May be somewhat too large.
    Box reach(const Stamp& stamp);
    void paint(Image& canvas, const Stamp& stamp, double density);
    // Points on the edge of what the stamp covers, in pixels from the sprite's origin.
    std::vector<Point> rim(const Stamp& stamp);

private:
    struct Rendered {
        Box reach;
        std::map<std::tuple<double, double, double, double>, Image> bySize;  // by scale and outline, in x and y
    };

    Rendered& find(const Part& part);
    const Image& render(const Part& part, Point scale, Point outline);

    std::map<std::string, Rendered> parts_;
    std::size_t texelsKept_ = 0;
};

}  // namespace qp::bake::art
