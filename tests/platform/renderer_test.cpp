/*
 * Draws small test sprites, shapes and text into the global DrawList, has an offscreen Display
 * turn the list into an Image, and compares single pixels or pixel counts with known colours. The
 * Rendering fixture opens a black view over the whole screen before a test body runs; a test that
 * needs another view calls beginWorld again before it draws. Positions in the checks are screen
 * pixels, so under a 640 by 360 view they are twice the distance from the view's corner. The
 * letterbox test is plain arithmetic and needs no fixture.
 */
#include "platform/renderer.h"

#include <gtest/gtest.h>

#include "art/fonts.h"
#include "art/test/card.h"
#include "platform/display.h"
#include "runtime/runtime.h"

namespace qp {

// Googletest finds this by argument-dependent lookup, which would not look into the unnamed
// namespace below. A failed check then shows {76, 76, 76} as #4c4c4c.
void PrintTo(Color color, std::ostream* out) { *out << fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b); }

namespace {

using colors::black, colors::blue, colors::lime, colors::red, colors::white;

struct Probe {
    int x, y;
    Color color;
};

struct Rendering : testing::Test {
    Rendering() { list.beginWorld(DrawList::screenArea, black); }

    void expectPixels(std::initializer_list<Probe> probes) {
        const Image image = display.picture(list);
        for (const auto& [x, y, color] : probes) EXPECT_EQ(image.at(x, y), color) << "at " << x << ", " << y;
    }

    Display display{Display::Mode::offscreen};
    World world;
    DrawList& list = global<DrawList>();
};

TEST_F(Rendering, SpritesAreMirroredTurnedCutAndStretched) {
    drawSprite(sCardQuarters, 0, 100, 100);
    expectPixels({{84, 84, red}, {115, 84, lime}, {84, 115, blue}, {83, 84, black}, {116, 115, black}});
    // The mirroring comes before the turn, and the turn is anticlockwise. Red starts at the upper
    // left, scaleX -2 moves it to the upper right, and 90 degrees carry that to the upper left of
    // the now upright sprite, at 190, 72.
    drawSprite(sCardQuarters, 0, 200, 100, {.scaleX = -2, .rotation = 90});
    expectPixels({{190, 72, red}, {190, 128, lime}, {210, 72, blue}});
    // The cut asks for more columns than the 32 px sprite has. The 16 that remain, doubled, fill x
    // 300 to 331, so 332 must be black. The position is the part's top left corner.
    drawSpritePart(sCardQuarters, 0, {16, 0, 100, 16}, 300, 100, {.scale = 2});
    expectPixels({{300, 100, lime}, {331, 131, lime}, {332, 100, black}, {300, 132, black}});
    // Full red at opacity 0.2 over black gives 255 * 0.2 = 51.
    drawSpriteStretched(sCardQuarters, 0, 400, 100, 640, 10, {.tint = colors::yellow, .opacity = 0.2});
    expectPixels({{400, 100, {51, 0, 0}}, {1039, 109, {51, 51, 0}}, {1040, 109, black}});
}

TEST_F(Rendering, NineSliceBordersKeepTheirThicknessUnlessSwitchedOff) {
    drawSprite(sCardPanel, 0, 200, 200, {.scale = 10});
    // Here the border grows with the scale: x 500 is still red, while the same spot of the first
    // panel, x 100, lies well past its border, which ends at 83.
    drawSprite(sCardPanel, 0, 600, 200, {.scale = 10, .nineSlice = false});
    expectPixels(
        {{79, 200, black}, {83, 200, red}, {84, 200, blue}, {200, 315, blue}, {200, 316, red}, {500, 200, red}});
}

TEST_F(Rendering, TilesMeetWithoutSeamsFarIntoARoomAtAnOddZoom) {
    // With 32 px tiles the 40 filled columns span x 99200 to 100480, which covers the view from
    // 99300.3 to 100077.3. The background is red, so a single gap between tiles lowers the lime
    // count.
    Layer layer{.tiles = TileMap(sCardTiles, 3200, 32)};
    for (int row = 0; row < 32; ++row) {
        for (int column = 3100; column < 3140; ++column) layer.tiles.set(column, row, TileMap::full);
    }
    list.beginWorld({99'300.3f, 10.7f, 99'300.3f + 777, 10.7f + 437}, red);
    drawLayer(layer);
    const Image image = display.picture(list);
    EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), lime), 1280 * 720);
}

TEST_F(Rendering, ClipsFollowTheViewAndNest) {
    list.beginWorld({1000, 1000, 1640, 1360}, black);
    {
        const ClipScope outer(1050, 1050, 1150, 1100);
        drawSpriteTiled(sCardTiles, 1, 7, 7);
        // Reaches right to 1600, but the outer clip still ends it at 1150, which is screen x 300.
        // The circle is larger than both clips, so its visible part is exactly their overlap.
        const ClipScope inner(1100, 1075, 1600, 1300);
        drawCircle(1100, 1100, 500, {.color = red});
    }
    // The corners are given bottom first and must still make a rectangle. Both clips have ended by
    // now, so it shows outside them.
    drawRectangle(1300, 1010, 1310, 1000, {.color = blue});
    expectPixels(
        {{99, 100, black}, {100, 100, lime}, {200, 150, red}, {299, 199, red}, {300, 200, black}, {610, 10, blue}});
}

TEST_F(Rendering, ShadersChangeASpriteButNotTheAirAroundIt) {
    struct Case {
        Shader shader;
        Color body, spot, beside;
    };
    const Case cases[] = {
        {Shader::overlay({0, 1, 1, 1}, 0), red, white, black},
        {Shader::overlay({0, 3, 0, 1}, 7), lime, lime, black},
        {Shader::hardOverlay({0, 0, 1, 1}), blue, blue, black},
        {Shader::graded(grades::monochrome), {76, 76, 76}, white, black},
        {Shader::outline({0, 1, 0, 1}, 2), red, white, lime},
        {Shader::paletteSwap(sCardPalette, 1), lime, white, black},
        {Shader::paletteSwap(sCardPalette, 9), red, white, black},
    };
    for (const Case& each : cases) {
        // The pointer difference is the index of the case, which names it in a failure.
        SCOPED_TRACE(&each - cases);
        list.beginWorld({0, 0, 640, 360}, black);
        const ShaderScope scope(each.shader);
        drawSprite(sCardBall, 0, 50, 50);
        expectPixels({{84, 108, each.body}, {106, 94, each.spot}, {100, 132, each.beside}, {100, 138, black}});
    }
}

TEST_F(Rendering, APaletteSwapLeavesNoFringeOfTheOldColour) {
    list.beginWorld({0, 0, 640, 360}, black);
    const ShaderScope scope(Shader::paletteSwap(sCardPalette, 1));
    drawSprite(sCardBall, 0, 50, 50);
    // White and lime, and blends of the two, have at least as much green as red, so a pixel that
    // passes this can only come from the unswapped red.
    const auto reddish = [](Color pixel) { return pixel.r > pixel.g + 16; };
    const Image image = display.picture(list);
    EXPECT_EQ(std::count_if(image.pixels.begin(), image.pixels.end(), reddish), 0);
}

TEST_F(Rendering, TheScreensShaderCoversTheWorldButNeitherScreenSpaceNorAStill) {
    drawRectangle(0, 0, 100, 100, {.color = red});
    list.beginScreen();
    shadeScreen(Shader::graded(grades::monochrome));
    drawRectangle(200, 0, 300, 100, {.color = lime});
    expectPixels({{50, 50, {76, 76, 76}}, {250, 50, lime}, {50, 670, black}});

    const Snapshot still = captureScreen();
    list.beginWorld({5000, 5000, 5640, 5360}, blue);
    // Half size in a view magnified twice puts the still back pixel for pixel. It shows plain red
    // without the lime bar, and its black hides the blue behind it.
    drawSnapshot(still, 5000, 5000, {.scale = 0.5});
    expectPixels({{0, 0, red}, {99, 99, red}, {100, 100, black}, {250, 50, black}});
}

TEST_F(Rendering, TextFillsTheBoxItWasMeasuredFor) {
    for (Font font : {fMenu, fCardDigits}) {
        const TextStyle style{.font = font, .align = Align::center, .scale = 3};
        list.beginWorld(DrawList::screenArea, black);
        drawText("808", 640, 360, style);
        const Image image = display.picture(list);
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Pure white alone counts, so soft glyph edges cannot fail the test. The lower
                // bound on inside keeps an empty picture from passing.
                if (image.at(x, y) != white) continue;
                const bool inBox = std::abs(x - 640) <= textWidth(style, "808") / 2 &&
                                   std::abs(y - 360) <= textHeight(style, "808") / 2;
                ++(inBox ? inside : outside);
            }
        }
        EXPECT_GT(inside, 500);
        EXPECT_EQ(outside, 0);
    }
}

TEST(Letterbox, CentresTheLargestPictureThatFits) {
    // A height of 1080 allows a width of 1920, and the 640 left over make two bars of 320.
    EXPECT_EQ(letterbox(2560, 1080), (Viewport{320, 0, 1920, 1080}));
    EXPECT_EQ(letterbox(1280, 1024), (Viewport{0, 152, 1280, 720}));
    EXPECT_EQ(letterbox(1280, 720), (Viewport{0, 0, 1280, 720}));
}

}  // namespace
}  // namespace qp
