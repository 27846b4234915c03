/*
 * Turns the printable ASCII characters of the listed typefaces into signed distance fields, one
 * font for each entry of the font table. Fontconfig finds the face's file, FreeType renders the
 * glyphs finer than the field, and the texels store how far they are from the glyph's edge.
 * Dividing by the density then takes measures from texels to the font's own units. The fields of
 * all fonts gather in one page writer, which is finished after the last font.
 */
#include "bake/art/fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <memory>

#include "bake/art/pages.h"
#include "bake/art/value.h"

namespace qp::bake::art {
namespace {

constexpr int texelsPerEm = 64, spread = 8;
// Glyphs are rendered this much finer than the field, to find their edges between its texels.
constexpr int fineness = 8;

// The family found is compared with the text before the first colon: "Name:bold" must give "Name".
std::string findFaceFile(const Value& face) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(face.text().c_str())), FcPatternDestroy);
    if (!wanted) face.fail("is no fontconfig name");
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    const auto property = [&](const char* name) {
        // The string belongs to the pattern, so it is copied out before the pattern is destroyed.
        FcChar8* text = nullptr;
        if (found) FcPatternGetString(found.get(), name, 0, &text);
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    };
    // Fontconfig always finds something.
    if (property(FC_FAMILY) != face.text().substr(0, face.text().find(':')))
        face.fail(face.text() + " is not installed");
    return property(FC_FILE);
}

// Covers are whole numbers, so none equals this. Two dots on different sides of it therefore
// differ, and the division in edgePoints cannot be by zero.
constexpr double halfCovered = 127.5;

int coverAt(const FT_Bitmap& bitmap, int x, int y) {
    const bool isWithin = x >= 0 && y >= 0 && x < static_cast<int>(bitmap.width) && y < static_cast<int>(bitmap.rows);
    return isWithin ? bitmap.buffer[y * bitmap.pitch + x] : 0;
}

// Where the glyph's edge passes between neighbouring dots, in dots from the bitmap's corner.
std::vector<Point> edgePoints(const FT_Bitmap& bitmap) {
    std::vector<Point> edge;
    // Starts one dot outside, where cover counts as 0, so that ink at the bitmap's rim gets an
    // edge too. Looking only right and down meets each pair once.
    for (int y = -1; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = -1; x < static_cast<int>(bitmap.width); ++x) {
            for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(0, 1)}) {
                const int here = coverAt(bitmap, x, y), there = coverAt(bitmap, x + dx, y + dy);
                if ((here > halfCovered) == (there > halfCovered)) continue;
                // From a cover of 255 to one of 51, the edge lies 127.5 / 204 = 0.625 of the way
                // between the two centres.
                const double along = (halfCovered - here) / (there - here);
                edge.push_back({x + 0.5 + dx * along, y + 0.5 + dy * along});
            }
        }
    }
    return edge;
}

// In texels from the pen on the baseline.
Image distanceField(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const Affine toTexels =
        Affine::scale(1.0 / fineness, 1.0 / fineness) * Affine::shift(slot.bitmap_left, -slot.bitmap_top);
    // The texel beyond the spread keeps the loops around each edge point inside the field without
    // a bounds check. A blank glyph, such as the space, has an empty box and gets no texels.
    Image field(toTexels(Box{0, 0, 1.0 * bitmap.width, 1.0 * bitmap.rows}).grown(spread + 1));

    // Starting from the square of the spread caps the distance at 8 texels.
    std::vector<float> squared(field.texels.size(), spread * spread);
    for (Point dot : edgePoints(bitmap)) {
        const Point p = toTexels(dot);
        const float edgeX = p.x - field.left - 0.5, edgeY = p.y - field.top - 0.5;
        for (int y = std::ceil(edgeY - spread); y <= edgeY + spread; ++y) {
            for (int x = std::ceil(edgeX - spread); x <= edgeX + spread; ++x) {
                float& nearest = squared[y * field.width + x];
                nearest = std::min(nearest, (x - edgeX) * (x - edgeX) + (y - edgeY) * (y - edgeY));
            }
        }
    }

    const Affine toDots = toTexels.inverse() * Affine::shift(field.left + 0.5, field.top + 0.5);
    for (int i = 0; i < std::ssize(squared); ++i) {
        const int column = i % field.width, row = i / field.width;
        const Point dot = toDots(Point{1.0 * column, 1.0 * row});
        // The texel's centre is a corner of four dots.
        const int x = std::lround(dot.x), y = std::lround(dot.y);
        // Two diagonal dots stand for the four: the texel is inside if their covers add up to more
        // than 255.
        const bool isInside = coverAt(bitmap, x - 1, y - 1) + coverAt(bitmap, x, y) > 2 * halfCovered;
        const double distance = std::sqrt(squared[i]) * (isInside ? 1 : -1);
        // The edge maps to 128, 4 texels inside to 191, 8 or more inside to 255, and 8 or more
        // outside to 0.
        field.texels[i].a = std::lround(127.5 + 127.5 * distance / spread);
    }
    return field;
}

const Value& required(const Value& entry, const std::string& key) {
    if (!entry.find(key)) entry.fail("needs a " + key);
    return *entry.find(key);
}

FontInfo bakeFont(const Value& entry, FT_Library library, PageWriter& pages) {
    FT_Face face = nullptr;
    const Value& faceName = required(entry, "face");
    if (FT_New_Face(library, findFaceFile(faceName).c_str(), 0, &face)) faceName.fail("cannot be read");
    FT_Set_Pixel_Sizes(face, 0, texelsPerEm * fineness);
    const double slant = entry.find("slant") ? entry.find("slant")->number(-1, 1) : 0;
    // FreeType takes 16.16 fixed-point numbers, so 0x10000 is 1 and a slant of 0.2 becomes 13107.
    FT_Matrix shear{0x10000, std::lround(slant * 0x10000), 0, 0x10000};
    FT_Set_Transform(face, &shear, nullptr);
    // The face has a single slot that the next load overwrites, so a glyph must be used up before
    // another is loaded.
    const auto load = [&](char character) -> const FT_GlyphSlotRec& {
        if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) faceName.fail("lacks a glyph");
        return *face->glyph;
    };

    FontInfo font{.name = entry.constantName(), .spread = spread};
    font.lineHeight = required(entry, "line").number(1, 1000);
    // Texels per unit of the font: a size of 16 gives 64 / 16 = 4.
    font.density = texelsPerEm / required(entry, "size").number(1, 1000);
    // Capitals stand in the middle of the line, so that centred text looks centred in any face.
    const float baseline = (font.lineHeight + load('H').bitmap_top / font.density / fineness) / 2;
    for (char character = ' '; character <= '~'; ++character) {
        const FT_GlyphSlotRec& slot = load(character);
        const Image field = distanceField(slot);
        // FreeType's advance is in 64ths of a pixel: 20480 is 320 pixels or 40 texels, which at a
        // density of 4 makes 10 units.
        font.glyphs[character] = {true, slot.advance.x / 64.f / fineness / font.density, pages.add(field),
                                  field.left / font.density, baseline + field.top / font.density};
    }
    // Characters outside the baked range take up the width of a space.
    for (Glyph& glyph : font.glyphs) {
        if (!glyph.exists) glyph.advance = font.glyphs[' '].advance;
    }
    return font;
}

}  // namespace

void bakeFonts(const fs::path& root, Product& product) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw BakeError({fontTable}, "FreeType does not start");
    // FT_Done_FreeType also closes the faces that bakeFont opens, so the owner must outlive the
    // loop.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    PageWriter pages(1);
    FamilyIndex index;
    const Value table = readToml(root, fontTable);
    for (const Value& entry : table.items) {
        index.fonts.push_back(bakeFont(entry, library, pages));
        product.claims.push_back({"Font", entry.key, entry.where});
        if (const Value* number = entry.find("number")) product.claims.back().number = number->integer(0, 9999);
    }
    pages.finish("fonts", index, product);
    for (const std::string& licence : listFiles(root, "content/fonts", ".txt")) {
        product.files["assets/licences/" + fs::path(licence).filename().string()] = readFile(root / licence);
    }
}

}  // namespace qp::bake::art
