#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/atlas.h"
#include "runtime/font.h"
#include "runtime/sprite.h"

// The file that the baker writes and the runtime reads to find sprites and fonts: one FamilyIndex after another.
namespace qp {

inline constexpr const char* artIndexFile = "art.index";

// Where a page lies, packed with LZ4, in its family's file.
struct PageEntry {
    std::uint32_t offset = 0, size = 0;
    int width = 0, height = 0, channels = 0;
};

struct SpriteEntry {
    SpriteInfo info;
    SpriteArt art;
};

// Its sprites and fonts number their pages from 0.
struct FamilyIndex {
    std::string pageFile;
    std::vector<PageEntry> pages;
    std::vector<SpriteEntry> sprites;
    std::vector<FontInfo> fonts;
};

// The one account of the format: writes the family to a Packer, or reads it from an Unpacker.
template <class Archive>
void transfer(Archive& archive, FamilyIndex& family) {
    auto spriteCount = static_cast<std::uint16_t>(family.sprites.size());
    auto fontCount = static_cast<std::uint16_t>(family.fonts.size());
    archive(family.pageFile, family.pages, spriteCount, fontCount);
    family.sprites.resize(spriteCount);
    family.fonts.resize(fontCount);

    for (auto& [info, art] : family.sprites) {
        archive(info.name, info.frames, info.speed, info.width, info.height, info.originX, info.originY);
        archive(info.mask.frames, info.mask.bounds, info.mask.isBox);
        archive(art.frames, art.density, art.slice, art.palette);
    }
    for (FontInfo& font : family.fonts) {
        archive(font.name, font.lineHeight, font.strip, font.density, font.spread);
        for (Glyph& glyph : font.glyphs) {
            archive(glyph.exists, glyph.advance, glyph.rect, glyph.left, glyph.top, glyph.frame);
        }
    }
}

}  // namespace qp
