#pragma once

#include "bake/art/image.h"
#include "bake/art/source.h"

namespace qp::bake {

// The looks of terrain: five clips of a family in content/art/terrain. See docs/rooms.md.
struct Theme {
    static constexpr int density = 2;

    art::Image fill;                  // repeats over all that is solid
    std::vector<art::Image> patches;  // strewn over the fill, a cell each
    art::Image floor, wall, ceiling;  // repeat along an edge, which is their y 0; y grows into the solid
};

Theme loadTheme(art::Library& library, const std::string& name, const Where& askedAt);

}  // namespace qp::bake
