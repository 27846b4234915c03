/*
 * Checks drawing by the commands it records, not by pixels. Calls made directly by a test go to
 * the screen list; beginWorld opens the world list, and a whole frame fills both. drawnSprites and
 * drawnTexts give back what was recorded, in order, with its transform, shader or ink. The text
 * tests share the fixture and reckon with the fixed character size of the card's font.
 */
#include <gmock/gmock.h>

#include "art/test/card.h"
#include "runtime/runtime.h"
#include "support/drawn.h"

namespace qp {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Drawing : testing::Test {
    // Declared before list, since members are built in order and the global is looked up once the
    // world exists.
    World world;
    DrawList& list = global<DrawList>();
};

TEST_F(Drawing, FramesAreCutToWholeNumbersAndWrapBothWays) {
    // The sprite has three frames. 4.5 is cut to 4 and wraps to 1, -0.5 goes down to -1 and wraps
    // to 2. A frame within a hair of the next whole number counts as that number, so 2.9999999
    // becomes 3 and wraps to 0.
    const std::pair<Real, int> cases[] = {{0.9, 0},  {0.9999999, 1}, {2.9999999, 0},  {4.5, 1},
                                          {-0.5, 2}, {-3, 0},        {Real(0) / 0, 0}};
    for (const auto& [frame, shown] : cases) {
        drawSprite(sCardQuarters, frame, 0, 0);
        EXPECT_EQ(drawnSprites().back().frame, shown) << frame.value();
    }
}

TEST_F(Drawing, WhatCannotBeSeenIsNotRecorded) {
    drawSprite({}, 0, 0, 0);
    drawSpriteStretched({}, 0, 0, 0, 10, 10);
    drawSpriteTiled({}, 0, 0, 0);
    // Tiles of no size could never fill the screen, so this must be turned away before they are
    // counted.
    drawSpriteTiled(sCardQuarters, 0, 0, 0, {.scale = 0});
    drawSprite(sCardQuarters, 0, 0, 0, {.opacity = 0});
    drawSpritePart(sCardQuarters, 0, {0, 0, -5, 10}, 0, 0);
    drawSnapshot({}, 0, 0);
    drawLine(5, 5, 5, 5);
    EXPECT_TRUE(list.screen.commands.empty());
}

TEST_F(Drawing, ScopesNestAndGiveBackWhatWasInForce) {
    const Shader red = Shader::hardOverlay({1, 0, 0, 1}), grey = Shader::graded(grades::monochrome);
    {
        const ShaderScope outer(red);
        {
            const ShaderScope inner(grey);
            drawSprite(sCardBall, 0, 0, 0);
        }
        drawSprite(sCardBall, 0, 0, 0);
    }
    drawSprite(sCardBall, 0, 0, 0);
    const auto drawn = drawnSprites();
    // The inner scope replaces the outer shader instead of adding to it, and its end brings the
    // outer one back.
    EXPECT_THAT((std::vector{drawn[0].shader, drawn[1].shader, drawn[2].shader}), ElementsAre(grey, red, Shader{}));
}

TEST_F(Drawing, ALayerRecordsOnlyWhatIsInView) {
    Layer layer{
        .tiles = TileMap(sCardTiles, 3000, 300), .background = sCardQuarters, .repeatX = true, .x = -8, .y = 40};
    layer.tiles.set(2001, 1, TileMap::full);
    layer.scenery = {{sCardBall, 100, 50}, {sCardBall, 64'000, 50}};

    list.beginWorld({64'010, -20, 64'110, 70}, colors::black);
    drawLayer(layer);

    ASSERT_EQ(list.world.commands.size(), 3);
    const auto& strip = std::get<RepeatCommand>(list.world.commands[0]);
    // The background repeats every 32 from -8, and 63'992 is the last start left of the view's
    // edge at 64'010. Four columns reach 64'120, past the right edge at 64'110; three would stop
    // at 64'088.
    EXPECT_EQ(strip.transform.x, 63'992);
    EXPECT_EQ(std::pair(strip.columns, strip.rows), std::pair(4, 1));
    EXPECT_EQ(std::get<TilesCommand>(list.world.commands[1]).corner, (DrawPoint{64'000, 0}));
    // Columns 2000 to 2003 of rows 0 to 2, row by row. The full tile at 2001, 1 is therefore entry
    // 1 * 4 + 1 = 5.
    EXPECT_THAT(list.world.tiles, ElementsAre(0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(drawnSprites().at(0).transform.x, 64'000);
}

struct Billboard : Instance {
    Billboard() { sprite = sCardBall; }
    void postDraw() override { shadeScreen(Shader::graded(grades::icy)); }
    void drawScreen() override { drawSprite(sCardPanel, 0, 0, 0); }
};

TEST_F(Drawing, AFrameRecordsTheWorldThenTheScreenAndForgetsTheLastOne) {
    Billboard& billboard = spawn<Billboard>(10, 20);
    view() = {100, 200, 640, 360};
    world.runFrame();
    // A second frame, so that commands left over from the first would show as four sprites instead
    // of two.
    world.runFrame();

    const auto drawn = drawnSprites();
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_TRUE(drawn[0].sprite == sCardBall && !drawn[0].inScreenSpace);
    EXPECT_TRUE(drawn[1].sprite == sCardPanel && drawn[1].inScreenSpace);
    EXPECT_EQ(list.world.view, (DrawArea{100, 200, 740, 560}));
    EXPECT_TRUE(list.screenShader);

    // Hiding the billboard must silence postDraw and drawScreen too, and the shader of the last
    // frame must not linger.
    billboard.visible = false;
    world.runFrame();
    EXPECT_TRUE(drawnSprites().empty());
    EXPECT_FALSE(list.screenShader);
}

// Every character of the card's font is 10 wide and 20 high.
using Text = Drawing;

TEST_F(Text, WrapsAtSpacesAndNewLines) {
    // A width of 50 holds five characters. Spaces at a break are dropped but a leading one stays,
    // a word too long for the line is left whole, and a final new line opens an empty line.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {}},
        {"12 34", {"12 34"}},
        {"12 345", {"12", "345"}},
        {"1234567 8 9", {"1234567", "8 9"}},
        {"123   456", {"123", "456"}},
        {"12345 ", {"12345"}},
        {" 1\n\n2\n", {" 1", "", "2", ""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_THAT(wrapText(fCardDigits, text, 50), ElementsAreArray(lines)) << text;
}

TEST_F(Text, IsMeasuredAsItIsDrawn) {
    EXPECT_EQ(textWidth(fCardDigits, "1\n234"), 30);
    EXPECT_EQ(textHeight(fCardDigits, "1\n234"), 40);
    EXPECT_EQ(textWidth(fCardDigits, "1\u00e92"), 30) << "a character of two bytes is one character";

    const TextStyle style{.font = fCardDigits, .scale = 2, .wrapWidth = 40, .lineSpacing = 30, .maxWidth = 70};
    // The wrap width counts before scaling: "123" and "45 6" fit in 40. Scaled, the wider line is
    // 80 and is held to 70. The height stays (30 + 20) * 2 = 100.
    EXPECT_EQ(textWidth(style, "123 45 6"), 70);
    EXPECT_EQ(textWidth(style, "123"), 60);
    EXPECT_EQ(textHeight(style, "123 45 6"), 100);
}

TEST_F(Text, EachLineIsAlignedByItselfOverItsShadow) {
    drawText("1234\n56", 300, 100, {.font = fCardDigits, .align = Align::bottom, .shadow = 5});

    const auto lines = drawnTexts();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].ink.color, colors::black);
    EXPECT_EQ(lines[0].transform.y, 105);
    // Both shadows come first, so the text itself starts at index 2. Each line is centred by its
    // own width, 40 and 20, and the two lines of 20 stand on the given y.
    EXPECT_EQ(lines[2].corner, (DrawPoint{-20, -40}));
    EXPECT_EQ(lines[3].corner, (DrawPoint{-10, -20}));
    EXPECT_EQ(lines[3].text, "56");
}

}  // namespace
}  // namespace qp
