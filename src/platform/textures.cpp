/*
 * Hands out textures for parts of atlas pages, uploading a page or repainting a frame when it is
 * first asked for. Byte counts follow both stores, and tidy() trims them between frames. `frame_`
 * stamps each page with its last use, which decides what may go.
 */
#include "platform/textures.h"

#include <algorithm>
#include <utility>

#include "platform/palette_swap.h"

namespace qp {
namespace {

gl::Texture upload(const Page& page) { return {page.width, page.height, page.channels, page.texels.data()}; }

DrawArea areaOf(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
            static_cast<float>(y + height)};
}

}  // namespace

TextureArea Textures::find(const PageRect& rect) {
    LoadedPage& loaded = pages_[rect.page];
    // The lookup has just made an empty entry if there was none; an id of 0 tells that it still
    // needs loading.
    if (!loaded.texture.id()) {
        const Page page = loadPage(rect.page);
        loaded = {upload(page), page.texels.size()};
        pageBytes_ += loaded.bytes;
    }
    loaded.lastUsed = frame_;
    return {&loaded.texture, areaOf(rect.x, rect.y, rect.width, rect.height)};
}

TextureArea Textures::find(const PageRect& rect, Sprite palette, int row) {
    const auto& rows = art(palette).palette;
    // Row 0 holds the colours that the page itself is painted in, so it needs no repaint. A row
    // outside the palette is shown the same way.
    if (row <= 0 || row >= std::ssize(rows)) return find(rect);

    gl::Texture& texture = swapped_[{rect.page, rect.x, rect.y, palette.key(), row}];
    if (!texture.id()) {
        Page frame = cutOut(rect);
        swapPalette(frame, rows.front(), rows[row]);
        texture = upload(frame);
        swappedBytes_ += frame.texels.size();
    }
    return {&texture, areaOf(0, 0, rect.width, rect.height)};
}

void Textures::tidy() {
    // Must run before the counter moves on, since pages drawn from in the last frame are known by
    // their stamp being equal to it.
    dropStalePages();
    ++frame_;
    // The pages unpacked to repaint frames serve the frame that needed them: repaints are few and kept.
    swapSources_.clear();

    constexpr std::size_t budget = 24 << 20;
    if (swappedBytes_ <= budget) return;
    // All repaints go at once, and those still needed are made again on demand.
    swapped_.clear();
    swappedBytes_ = 0;
}

// Those unused for longest go first. What the last frame drew from stays, whatever it costs.
void Textures::dropStalePages() {
    constexpr std::size_t budget = 32 << 20;
    const auto isOlder = [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; };
    while (pageBytes_ > budget) {
        const auto oldest = std::min_element(pages_.begin(), pages_.end(), isOlder);
        // If even the oldest page was used in the last frame, all of them were.
        if (oldest->second.lastUsed == frame_) return;
        pageBytes_ -= oldest->second.bytes;
        pages_.erase(oldest);
    }
}

Page Textures::cutOut(const PageRect& rect) {
    Page& page = swapSources_[rect.page];
    if (page.texels.empty()) page = loadPage(rect.page);

    Page frame{rect.width, rect.height, page.channels};
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        // Texels lie row by row: at x 10, y 2 on a page 100 wide with 4 channels, the row starts
        // at byte (200 + 10) * 4 = 840.
        const auto first = page.texels.begin() + (y * page.width + rect.x) * page.channels;
        frame.texels.insert(frame.texels.end(), first, first + rect.width * page.channels);
    }
    return frame;
}

}  // namespace qp
