/*
 * Tests the art baker from source to stored bytes. Each test writes small clips beside a fixed set
 * of SVG parts, bakes the project, and checks what comes out: sizes, masks, single texels, the
 * sharing of pages, or the text of a fault. bake() must come before sprite() and colorAt(),
 * because it fills the family in which they look. The expected numbers follow from the sizes of
 * the parts, so changing a part changes many of them.
 */
#include <gmock/gmock.h>
#include <lz4.h>

#include <cmath>
#include <set>

#include "project.h"
#include "runtime/art_index.h"
#include "runtime/packed.h"

namespace qp::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* parts = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <rect id="block" x="-4" y="-4" width="8" height="8" fill="$red"/>
  <rect id="arm" x="-1" width="2" height="20" fill="#00ff00"/>
  <text id="letter" font-family="Inter" font-size="20" text-anchor="middle">$text</text>
  <rect id="odd" width="2" height="2" fill="$mauve"/>
</svg>)";

// In the form that colorAt() returns, with the alpha last. The ink is the colour of the outline.
constexpr std::uint32_t clear = 0, red = 0xff3048ff, green = 0x00ff00ff, cyan = 0x38f2ffff, ink = 0x150f2eff;

using Edges = std::array<float, 4>;

// Gives left, top, right and bottom over all the shapes. The start is inside out, so the first
// point replaces all four values; with no points it stays so and matches no real box.
Edges edgesOf(const std::vector<MaskShape>& shapes) {
    Edges edges{1e9, 1e9, -1e9, -1e9};
    for (const MaskShape& shape : shapes) {
        for (auto [x, y] : shape) {
            edges = {std::min(edges[0], x), std::min(edges[1], y), std::max(edges[2], x), std::max(edges[3], y)};
        }
    }
    return edges;
}

// Bakes the family "a" from the parts above, and reads the result as the game would.
class BakeArt : public testing::Test {
protected:
    // Returns the text of the fault, which is empty when the bake succeeded. Each call overwrites
    // the family's two files, so a test can bake several times.
    std::string tryToBake(const std::string& toml) {
        project.write("content/art/a.svg", parts);
        project.write("content/art/a.toml", toml);
        return project.bake();
    }

    void bake(const std::string& toml) {
        // A failed ASSERT leaves only this helper. The test itself goes on, with the family as it
        // was before.
        ASSERT_EQ(tryToBake(toml), "");
        const std::string index = readFile(project.output / "assets" / artIndexFile);
        // The families lie one after another, so each has to be read in full to reach the next,
        // even when it is not the one wanted.
        for (Unpacker in(index, artIndexFile); !in.done();) {
            FamilyIndex next;
            transfer(in, next);
            if (next.pageFile == "art/a.pages") family = next;
        }
    }

    const SpriteEntry& sprite(const std::string& name) const {
        for (const SpriteEntry& entry : family.sprites) {
            if (entry.info.name == name) return entry;
        }
        throw std::runtime_error("no sprite " + name);
    }

    // As 0xRRGGBBAA, at a point in pixels from the origin. Reaches one texel beyond the frame's rectangle.
    std::uint32_t colorAt(const std::string& name, int frame, double x, double y) const {
        const SpriteArt& art = sprite(name).art;
        const auto [rect, left, top] = art.frames.at(frame);
        // floor() and not a cast, which would round towards 0: at density 2, a point 0.1 left of
        // the edge gives -1, where a cast would give column 0.
        const int column = std::floor((x - left) * art.density), row = std::floor((y - top) * art.density);
        if (column < -1 || row < -1 || column > rect.width || row > rect.height) return clear;

        const PageEntry& page = family.pages.at(rect.page);
        std::vector<std::uint32_t> texels(page.width * page.height);
        // The whole page is unpacked for one texel. The file's text is a temporary, but it lives
        // until the call has returned, so the pointer into it holds.
        LZ4_decompress_safe(readFile(project.output / "assets" / family.pageFile).data() + page.offset,
                            reinterpret_cast<char*>(texels.data()), page.size, texels.size() * 4);
        // The bytes lie as red, green, blue, alpha. A little-endian load of ff 30 48 ff gives
        // 0xff4830ff, and the swap turns it into 0xff3048ff.
        return __builtin_bswap32(texels.at((rect.y + row) * page.width + rect.x + column));
    }

    Project project;
    FamilyIndex family;
};

// The block is 8 wide and moved by 10, so it spans 6 to 14, and the outline of 2 makes that 4 to
// 16. Hence the width of 12 and an origin 4 left of the box. The probes lie just inside the red,
// just inside the ink and just outside.
TEST_F(BakeArt, AStillIsOutlinedAndBoxedAboutItsPivot) {
    bake("sBlock = { draw = 'block x10', outline = 2 }");
    const SpriteInfo& info = sprite("sBlock").info;
    EXPECT_EQ(std::tuple(info.frames, info.speed, info.width, info.height, info.originX, info.originY),
              std::tuple(1, 0.0, 12, 12, -4, 6));
    EXPECT_TRUE(info.mask.isBox);
    EXPECT_EQ(edgesOf(info.mask.frames.at(0)), (Edges{4, -6, 16, 6}));
    EXPECT_EQ(colorAt("sBlock", 0, 13.9, 0), red);
    EXPECT_EQ(colorAt("sBlock", 0, 15.9, 0), ink);
    EXPECT_EQ(colorAt("sBlock", 0, 16.1, 0), clear);
    // Two texels to a pixel, and a border on both sides.
    EXPECT_EQ(sprite("sBlock").art.frames[0].rect.width, 24 + 2 * frameBorder);
}

TEST_F(BakeArt, PosesMoveTheTreeFromItsRestAndKeysEaseBetweenThem) {
    bake(R"(
        defaults = { outline = 0, draw = 'body', mask = 'part arm' }
        rigs = { body = 'arm <block y2; block x10' }
        poses = { raised = 'arm r90', far = 'raised; block x8' }
        sPunch = { keys = ['0: raised', '4: far', '6 hold: prev; arm hide'] }
        sSway = { keys = ['', 'block x8'], frames = 4, loop = true })");
    const auto& punch = sprite("sPunch").info.mask.frames;
    // One frame for each time from 0 to the last key at 6.
    ASSERT_EQ(punch.size(), 7u);
    // The arm's joint is at 10, 2: the block's 10 and its own 2. Turned by 90 it reaches right
    // from there, from 10 to 30.
    EXPECT_EQ(edgesOf(punch[0]), (Edges{10, 1, 30, 3}));
    // The pose "far" adds 8 by frame 4, so frame 1 has moved by 2.
    EXPECT_EQ(edgesOf(punch[1]), (Edges{12, 1, 32, 3}));
    // "hold" keeps the pose of key 4 until 6, so frame 5 is not yet on its way.
    EXPECT_EQ(edgesOf(punch[5]), (Edges{18, 1, 38, 3}));
    EXPECT_TRUE(punch[6].empty());
    EXPECT_EQ(colorAt("sPunch", 0, 12, 2), red) << "the arm is behind its parent";
    EXPECT_EQ(colorAt("sPunch", 0, 20, 2), green);

    const SpriteEntry& sway = sprite("sSway");
    // The second key falls on frame 2 and the loop closes at 4, so in frame 3 the block is 4 from
    // its rest, and the arm hangs from 14.
    EXPECT_EQ(edgesOf(sway.info.mask.frames[3]), (Edges{13, 2, 15, 22})) << "half way back to the first key";
    EXPECT_EQ(sway.art.frames[0].rect.x, sway.art.frames[2].rect.x) << "equal pictures are stored once";
}

TEST_F(BakeArt, AHitMaskFollowsItsMoveAndIsEmptyOutsideItsFrames) {
    bake(R"(
        sMove = { draw = 'block', frames = 5, speed = 0.4 }
        sHit = { like = 'sMove', mask = '1-2: circle 10 0 5; 4-: poly 0 0 20 0 20 20 10 5 0 20' })");
    const auto& [info, art] = sprite("sHit");
    // The clip takes its frames and speed from sMove but draws nothing, hence the empty rectangle.
    EXPECT_EQ(std::tuple(info.frames, info.speed, art.frames.at(1).rect.width), std::tuple(5, 0.4, 0));
    EXPECT_TRUE(info.mask.frames[0].empty() && info.mask.frames[3].empty());
    EXPECT_EQ(edgesOf(info.mask.frames[2]), (Edges{5, -5, 15, 5}));

    double area = 0;
    for (const MaskShape& piece : info.mask.frames[4]) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const MaskPoint a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            // Each corner has to turn the same way, or the cross product becomes negative.
            EXPECT_GE((b.x - a.x) * (c.y - a.y), (b.y - a.y) * (c.x - a.x)) << "every piece is convex";
            // The shoelace formula. The notch in the square of 20 is a triangle of base 20 and
            // height 15, so 400 - 150 remains, and a piece that was lost or doubled would change
            // the sum.
            area += (a.x * b.y - b.x * a.y) / 2;
        }
    }
    EXPECT_EQ(area, 400 - 150);
}

TEST_F(BakeArt, TilesAndWrappingPicturesHaveNoSeams) {
    bake(R"(
        sTile = { tiles = true, draw = 'block x16 y16 s4' }
        sSky = { size = [40, 20], origin = 'top-left', wrap = 'x', outline = 0, draw = 'block x39 y10' }
        sHuge = { size = [1280, 720], draw = 'block s200' })");
    // Scaled by 4 about 16, the block fills 0 to 32 exactly. The points lie on both sides of both
    // edges, and an outline or a gap there would not be red.
    for (double x : {-0.1, 0.1, 31.9, 32.1}) EXPECT_EQ(colorAt("sTile", 0, x, x), red) << x;
    // The block spans 35 to 43 in a picture 40 wide, so the last 3 pixels come back in at the
    // left.
    EXPECT_EQ(colorAt("sSky", 0, 2.9, 10), red);
    EXPECT_EQ(colorAt("sSky", 0, 3.1, 10), clear);
    // A picture this large gets one texel to a pixel, where the small block above has two.
    EXPECT_EQ(sprite("sHuge").art.density, 1);
}

// Drawing a frame keeps its whole page, so a page should hold little that is not drawn with it.
TEST_F(BakeArt, AClipStartsAPageUnlessTheOpenOneIsSmallAndPagesStaySmall) {
    bake(R"(
        sDot = 'arm'
        sSpeck = 'block'
        sBlock = 'block s10'
        sTail = 'arm r90'
        sSpin = { draw = 'block s8', keys = ['', 'block r80'], frames = 8 })");
    const auto pageOf = [&](const char* name) { return sprite(name).art.frames.at(0).rect.page; };
    EXPECT_EQ(pageOf("sDot"), pageOf("sSpeck"));
    EXPECT_EQ(pageOf("sSpeck"), pageOf("sBlock")) << "a page of a few small pictures is shared";
    // The block grown to 80 a side is what fills the page.
    EXPECT_NE(pageOf("sBlock"), pageOf("sTail")) << "a full one is not";

    std::set<PageId> spin;
    for (const AtlasFrame& frame : sprite("sSpin").art.frames) spin.insert(frame.rect.page);
    // The frames of a single clip may also be spread over several pages.
    EXPECT_GE(spin.size(), 2u);
    for (const PageEntry& page : family.pages) EXPECT_TRUE(page.width <= 1024 && page.height <= 256);
}

TEST_F(BakeArt, BorrowersRecolourAndFollowChangesAtAnyRemove) {
    project.write("content/art/kit/far.svg", parts);
    project.write("content/art/kit/far.toml", "sFar = 'block'");
    project.write("content/art/kit/near.toml", "sNear = { draw = 'thing =kit/far:sFar *4 x20', number = 7 }");
    const std::string toml = "sCopy = { from = 'kit/near:sNear', recolor = { red = '$cyan' } }";
    bake(toml);
    // One of the four copies, which stand in a ring of radius 20 around the origin.
    EXPECT_EQ(colorAt("sCopy", 0, 0, -20), cyan);

    // Only the farthest file changes. The clip reaches it through kit/near, so the bake has to
    // follow the chain to see that sCopy is out of date. The arm's green is not recoloured.
    project.write("content/art/kit/far.toml", "sFar = 'arm'");
    bake(toml);
    EXPECT_EQ(colorAt("sCopy", 0, 20, 15), green);
}

TEST_F(BakeArt, FontsKnowTheirGlyphs) {
    project.write("content/fonts/fonts.toml", "fMono = { face = 'JetBrains Mono:bold', size = 20, line = 30 }");
    bake("sDigits = { draw = 'letter', text = '1&<', size = [20, 40], font = 'fDigits', advance = 14 }");
    const FontInfo& strip = family.fonts.at(0);
    // '<' is the third character of the text, so it has frame 2. Like '&', it is markup in SVG and
    // has to survive being put in for $text.
    EXPECT_EQ(std::tuple(strip.strip, strip.glyph('<').frame, strip.glyph('<').advance),
              std::tuple(Sprite("sDigits"), 2, 14.f));
    EXPECT_FALSE(strip.glyph('2').exists);

    const std::string index = readFile(project.output / "assets" / artIndexFile);
    Unpacker in(index, artIndexFile);
    // Reads just the first entry of the index, the one with the fonts of fonts.toml, over the
    // family. From here on sprite() would not find sDigits.
    transfer(in, family);
    const FontInfo& mono = family.fonts.at(0);
    // This face is 0.6 of its size wide: 20 * 0.6 = 12.
    EXPECT_NEAR(mono.glyph('W').advance, 12, 0.1);
    // The middle of a capital lies at half the line of 30.
    EXPECT_NEAR(mono.glyph('H').top + mono.glyph('H').rect.height / mono.density / 2, 15, 0.5);

    project.write("content/fonts/fonts.toml", "fOdd = { face = 'No Such Face', size = 20, line = 30 }");
    EXPECT_THAT(project.bake(), HasSubstr("fonts.toml:1: face No Such Face is not installed"));
}

TEST_F(BakeArt, GivesTheSameBytesOnEveryRun) {
    project.write("content/fonts/fonts.toml", "fText = { face = 'Inter', size = 20, line = 30 }");
    const auto bakeAfresh = [&] {
        // Without the output and the cache, the second bake has to do all the work again instead
        // of finding the results of the first.
        remove_all(project.output);
        remove_all(project.root / "cache");
        bake("sRubble = { draw = 'bit =block|arm *20 w90 h40 vary.5 spin180', keys = ['0:', '3: bit r50'] }");
        return Key().addPath(project.output, "assets").addPath(project.output, "generated").text();
    };
    EXPECT_EQ(bakeAfresh(), bakeAfresh());
}

// Each case gives a faulty a.toml, the file and line to be blamed, and a part of the reason. Lines
// count within the file at fault, so the bad colour is blamed on the SVG and not on the clip that
// draws it.
TEST_F(BakeArt, AFaultNamesItsFileLineAndReason) {
    const struct {
        const char *toml, *where, *reason;
    } cases[] = {
        {"sA = 'block'\nsB = ", "a.toml:2", "value"},
        {"sA = 'blok'", "a.toml:1", "no part, clip, rig or pose blok"},
        {"sA = 'body'\n[rigs]\nbody = '''\nblock\narm q3\n'''", "a.toml:5", "q3 is no setting"},
        {"[sA]\ndraw = 'block'\nkeys = [\n'0:',\n'2: jab']", "a.toml:5", "no pose or node jab"},
        {"[sA]\ndraw = 'block'\nkeys = ['3:', '1:']", "a.toml:3", "in order of time"},
        {"[sA]\ndraw = 'block'\nsped = 2", "a.toml:3", "sped is no key"},
        {"sA = 'block <arm; arm <block'", "a.toml:1", "ring of parents"},
        {"sA = 'thing =sA'", "a.toml:1", "made from itself"},
        {"sA = { from = 'gone:sB' }", "a.toml:1", "no family gone"},
        {"sA = 'odd'", "a.svg:5", "no colour $mauve"},
        {"sA = 'block o0'", "a.toml:1", "shows nothing"},
        {"[sA]", "a.toml:1", "no picture, mask or size"},
        {"sA = { draw = 'block', frames = 3 }\nsB = { like = 'sA', mask = '2-3: box' }", "a.toml:2", "has frames 0-2"},
        {"sA = { draw = 'block', frames = 3 }\nsB = { like = 'sA', frames = 4 }", "a.toml:2", "given by like"},
        {"sA = { draw = 'block', keys = ['0:', '2:'] }\nsB = { like = 'sA', frames = 4 }", "a.toml:2", "given by like"},
        {"sA = { mask = 'rect 4 0 -4 8' }", "a.toml:1", "rect LEFT TOP RIGHT BOTTOM"},
        {"sA = { palette = ['#fff #000', '#fff'] }", "a.toml:1", "as long as the first"},
        {"sA = { draw = 'arm', number = 7 }\nsB = { draw = 'arm', number = 7 }", "a.toml:2", "7 is taken by sA"},
    };
    for (const auto& [toml, where, reason] : cases) {
        // The place has to open the message, while the reason may stand anywhere after it.
        EXPECT_THAT(tryToBake(toml), AllOf(StartsWith(std::string("content/art/") + where + ": "), HasSubstr(reason)))
            << toml;
    }
}

}  // namespace
}  // namespace qp::bake
