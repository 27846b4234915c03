#pragma once

#include <cstdint>
#include <vector>

#include "runtime/asset.h"
#include "runtime/color.h"

// The pixels of sprites and fonts. Only drawing needs them: game logic gets by with sprite.h and font.h.
namespace qp {

// Pages are numbered from 0 over all sprites and fonts. Each is small enough to be loaded in the middle of a frame.
using PageId = int;

struct Page {
    int width = 0, height = 0;
    int channels = 4;                  // 4: RGBA, premultiplied by alpha. 1: a font's distance field.
    std::vector<std::uint8_t> texels;  // rows from the top, without padding
};

// Reads and unpacks a page; nothing is kept. Throws AssetError.
Page loadPage(PageId page);
int pageCount();

// A rectangle of a page. The ring of texels round it repeats its edge, so linear filtering never bleeds.
struct PageRect {
    PageId page = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// Trimming leaves this many transparent texels round a picture, for the outline shader. A sprite of a fixed size
// has them only as far as its box reaches.
inline constexpr int frameBorder = 6;

struct AtlasFrame {
    PageRect rect;            // of no width if the frame shows nothing
    float left = 0, top = 0;  // of the rectangle, in world pixels from the sprite's origin
};

// The borders that keep their size when the sprite is stretched, in world pixels.
struct NineSlice {
    int left = 0, top = 0, right = 0, bottom = 0;
    explicit operator bool() const { return left || top || right || bottom; }
};

struct SpriteArt {
    std::vector<AtlasFrame> frames;  // as many as the sprite has; nine-slice frames are not trimmed
    float density = 2;               // texels per world pixel
    NineSlice slice;
    // Of a palette sprite: row 0 holds the colours as drawn, every other row what they turn into.
    std::vector<std::vector<Color>> palette;
};

inline constexpr int maxPaletteColors = 32;

// "None" has no frames.
const SpriteArt& art(Sprite sprite);

}  // namespace qp
