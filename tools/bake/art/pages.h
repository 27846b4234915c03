#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "bake/art/image.h"
#include "bake/common/job.h"
#include "runtime/art_index.h"

namespace qp::bake::art {

// Packs a family's images on shelves, in the order given, so that the frames of a clip load together. The renderer
// keeps a whole page for any picture that it draws, so a clip starts a page of its own: drawing one sprite then keeps
// little of the others in memory.
class PageWriter {
public:
    // With one channel, only alpha is kept.
    explicit PageWriter(int channels) : channels_(channels) {}

    // The next image that is new starts a page, unless the open page is still so small that sharing it costs little.
    void startClip() { clipStarts_ = true; }
    // Equal images share a rectangle.
    PageRect add(const Image& image);
    // Adds the family's pages and its piece of the index to the product.
    void finish(const std::string& family, FamilyIndex index, Product& product);

private:
    struct Placed {
        Image image;
        PageRect rect;
    };
    struct Layout {
        int width = 0, height = 0;
    };

    PageRect findRoom(int width, int height, bool startsClip);
    std::string texelsOf(PageId page) const;

    int channels_;
    std::vector<Placed> placed_;
    std::unordered_multimap<std::size_t, std::size_t> placedByHash_;
    std::vector<Layout> pages_;
    int shelfTop_ = 0, shelfUsed_ = 0;
    bool clipStarts_ = false;
};

}  // namespace qp::bake::art
