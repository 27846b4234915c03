#include "bake/art/pages.h"

#include <lz4hc.h>

#include <utility>

#include "runtime/packed.h"

namespace qp::bake::art {
namespace {

// 1 MiB at most, unless a single picture needs more: unpacked and uploaded in well under a millisecond, and the
// frames of a long animation are kept a few at a time.
constexpr int pageWidth = 1024, pageHeight = 256;
// A clip may share a page that holds fewer texels than this: the small pieces of a family (icons, digits, sparks) are
// drawn together and load as one.
constexpr int sharedPageTexels = 16 << 10;
constexpr int gutter = 1;

std::string_view bytesOf(const Image& image) {
    return {reinterpret_cast<const char*>(image.texels.data()), image.texels.size() * sizeof(Texel)};
}

std::string compressed(const std::string& bytes) {
    const int size = static_cast<int>(bytes.size());
    std::string packed(LZ4_compressBound(size), '\0');
    packed.resize(
        LZ4_compress_HC(bytes.data(), packed.data(), size, static_cast<int>(packed.size()), LZ4HC_CLEVEL_MIN));
    return packed;
}

}  // namespace

PageRect PageWriter::add(const Image& image) {
    if (image.texels.empty()) return {};
    const std::size_t hash = std::hash<std::string_view>()(bytesOf(image));
    for (auto [twin, end] = placedByHash_.equal_range(hash); twin != end; ++twin) {
        const Placed& other = placed_[twin->second];
        if (other.image.width == image.width && bytesOf(other.image) == bytesOf(image)) return other.rect;
    }
    const PageRect room =
        findRoom(image.width + 2 * gutter, image.height + 2 * gutter, std::exchange(clipStarts_, false));
    placedByHash_.emplace(hash, placed_.size());
    placed_.push_back({image, {room.page, room.x + gutter, room.y + gutter, image.width, image.height}});
    return placed_.back().rect;
}

PageRect PageWriter::findRoom(int width, int height, bool startsClip) {
    if (!pages_.empty() && shelfUsed_ + width > pageWidth) {
        shelfTop_ = pages_.back().height;
        shelfUsed_ = 0;
    }
    // A picture too large for a page has one to itself.
    const bool isOpen = !pages_.empty() && pages_.back().width <= pageWidth && pages_.back().height <= pageHeight;
    const bool isShared = !startsClip || (isOpen && pages_.back().width * pages_.back().height < sharedPageTexels);
    if (!isOpen || !isShared || width > pageWidth || shelfTop_ + height > pageHeight) {
        pages_.emplace_back();
        shelfTop_ = shelfUsed_ = 0;
    }
    const PageRect room{static_cast<PageId>(pages_.size()) - 1, shelfUsed_, shelfTop_, width, height};
    shelfUsed_ += width;
    // Rows of whole words upload without regard to alignment.
    pages_.back().width = std::max(pages_.back().width, (shelfUsed_ + 3) / 4 * 4);
    pages_.back().height = std::max(pages_.back().height, shelfTop_ + height);
    return room;
}

std::string PageWriter::texelsOf(PageId page) const {
    const int width = pages_[page].width;
    std::string bytes(static_cast<std::size_t>(width) * pages_[page].height * channels_, '\0');
    for (const auto& [image, rect] : placed_) {
        if (rect.page != page) continue;
        for (int y = -gutter; y < rect.height + gutter; ++y) {
            const Texel* row = &image.texels[std::clamp(y, 0, rect.height - 1) * rect.width];
            for (int x = -gutter; x < rect.width + gutter; ++x) {
                const Texel& texel = row[std::clamp(x, 0, rect.width - 1)];
                char* to = &bytes[((rect.y + y) * width + rect.x + x) * channels_];
                if (channels_ == 1) {
                    *to = static_cast<char>(texel.a);
                } else {
                    std::memcpy(to, &texel, sizeof texel);
                }
            }
        }
    }
    return bytes;
}

void PageWriter::finish(const std::string& family, FamilyIndex index, Product& product) {
    index.pageFile = "art/" + family + ".pages";
    std::string& file = product.files["assets/" + index.pageFile];
    for (PageId page = 0; page < std::ssize(pages_); ++page) {
        const std::string packed = compressed(texelsOf(page));
        index.pages.push_back({static_cast<std::uint32_t>(file.size()), static_cast<std::uint32_t>(packed.size()),
                               pages_[page].width, pages_[page].height, channels_});
        file += packed;
    }
    Packer out;
    transfer(out, index);
    product.pieces[std::string("assets/") + artIndexFile] = out.bytes();
    product.addHeader("art/" + family + ".h");
}

}  // namespace qp::bake::art
