#pragma once

#include <array>
#include <string>

#include "runtime/asset.h"
#include "runtime/atlas.h"

namespace qp {

// Lengths are pixels at scale 1. The pen stands at the top of the line.
struct Glyph {
    bool exists = false;
    float advance = 0;

    // Of a distance-field font: the rectangle, and its top-left corner from the pen. A space has no width.
    PageRect rect;
    float left = 0, top = 0;

    // Of a glyph-strip font: the frame to draw, with the top-left corner of the sprite's box at the pen.
    int frame = 0;
};

// A typeface at one size: either a distance field, or a strip, which is a sprite with a frame for each glyph.
struct FontInfo {
    std::string name;
    float lineHeight = 0;
    Sprite strip;  // none for a distance field

    // The field is 0.5 on a glyph's edge, and reaches 1 inside and 0 outside at `spread` texels from it.
    float density = 1;  // texels per pixel
    float spread = 0;

    std::array<Glyph, 128> glyphs;  // by ASCII code

    // A character that the font lacks draws nothing, and is as wide as a space.
    const Glyph& glyph(char32_t character) const { return glyphs[character < glyphs.size() ? character : 0]; }
};

// Needs no device. "None" has no glyphs.
const FontInfo& info(Font font);

}  // namespace qp
