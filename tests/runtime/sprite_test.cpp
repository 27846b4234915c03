/*
 * Checks the lookup of sprites by name, and that the page rectangles of a sprite frame and of a
 * font glyph cover the right texels of their atlas page.
 */
#include <gtest/gtest.h>

#include "art/fonts.h"
#include "art/fx/kit.h"
#include "runtime/atlas.h"
#include "runtime/font.h"
#include "runtime/sprite.h"

namespace qp {
namespace {

TEST(Sprites, AreFoundByName) {
    EXPECT_EQ(findSprite("sFxSpark"), sFxSpark);
    EXPECT_FALSE(findSprite("sNoSuchThing"));
    EXPECT_EQ(info(Sprite()).frames, 0);
    EXPECT_THROW(info(Sprite("sNoSuchThing")), AssetError);
}

TEST(Sprites, AndGlyphsPointAtTheirOwnTexels) {
    const auto lastChannelAt = [](const PageRect& rect, int x, int y) {
        const Page page = loadPage(rect.page);
        // The texel's index plus one, times the channels, less one, is its last channel: with four
        // channels the texel at index 2 gives 11.
        return page.texels.at(((rect.y + y) * page.width + rect.x + x + 1) * page.channels - 1);
    };
    const auto [spark, left, top] = art(sFxSpark).frames.at(0);
    EXPECT_EQ(lastChannelAt(spark, -left * 2, -top * 2), 255);
    EXPECT_EQ(lastChannelAt(spark, 0, 0), 0);

    const PageRect stem = info(fMenu).glyph('I').rect;
    EXPECT_GT(lastChannelAt(stem, stem.width / 2, stem.height / 2), 160);
    EXPECT_EQ(lastChannelAt(stem, 0, 0), 0);
}

}  // namespace
}  // namespace qp
