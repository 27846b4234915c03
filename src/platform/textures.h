#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/gl.h"
#include "runtime/atlas.h"
#include "runtime/draw.h"

namespace qp {

// Texels on the graphics card.
struct TextureArea {
    const gl::Texture* texture = nullptr;
    DrawArea area;
};

// Loads each page when it is first drawn from.
class Textures {
public:
    TextureArea find(const PageRect& rect);
    // A frame in the colours of another row of a palette. It is repainted once and kept, which is cheaper than a
    // search through the palette for every pixel shown, and can take the care that smooth edges need.
    TextureArea find(const PageRect& rect, Sprite palette, int row);

    // Forgets pages and repainted frames once they take too much memory. Once a frame, and not while
    // quads wait to be drawn.
    void tidy();

private:
    using SwapKey = std::tuple<PageId, int, int, std::uint64_t, int>;

    struct LoadedPage {
        gl::Texture texture;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    Page cutOut(const PageRect& rect);
    void dropStalePages();

    std::map<PageId, LoadedPage> pages_;
    std::size_t pageBytes_ = 0;
    std::uint64_t frame_ = 0;
    std::map<PageId, Page> swapSources_;
    std::map<SwapKey, gl::Texture> swapped_;
    std::size_t swappedBytes_ = 0;
};

}  // namespace qp
