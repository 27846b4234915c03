/*
 * Breaks text into lines, measures them and queues them for drawing. Measuring, drawing and
 * wrapText all go through forEachLine, so they agree on where lines break. The lines are views
 * into the caller's text, which drawText relies on to turn them into offsets in the target's
 * shared letters. Sizes stay unscaled until the end, when the transform or the final
 * multiplication applies the scale.
 */
#include "runtime/text.h"

#include <algorithm>

#include "runtime/draw_list.h"
#include "runtime/font.h"
#include "runtime/world.h"

namespace qp {
namespace {

float widthOf(const FontInfo& font, std::string_view line) {
    float width = 0;
    for (char byte : line) {
        if (startsCharacter(byte)) width += font.glyph(static_cast<unsigned char>(byte)).advance;
    }
    return width;
}

// The length of as many of the first words as fit, but at least one.
std::size_t fittingLength(const FontInfo& font, std::string_view paragraph, Real wrapWidth) {
    // Each step adds the spaces before a word together with the word, so a line that ends there
    // leaves out the spaces after it. With characters 10 wide and a wrapWidth of 50, "ab cd ef"
    // grows to 20, then 50, and stops before 80, giving length 5. The first word is taken
    // unchecked, or a word that is too wide would never be consumed.
    std::size_t length = 0;
    float width = 0;
    while (length < paragraph.size()) {
        const std::size_t word = paragraph.find_first_not_of(' ', length);
        const std::size_t wordEnd = std::min(paragraph.find(' ', word), paragraph.size());
        width += widthOf(font, paragraph.substr(length, wordEnd - length));
        if (length > 0 && width > wrapWidth) break;
        length = wordEnd;
    }
    return length;
}

template <class Visit>
void forEachWrappedLine(const FontInfo& font, std::string_view paragraph, Real wrapWidth, Visit& visit) {
    // The body runs once even for an empty paragraph, so a blank line is still visited and takes
    // up height.
    do {
        const std::size_t length = wrapWidth > 0 ? fittingLength(font, paragraph, wrapWidth) : paragraph.size();
        visit(paragraph.substr(0, length));
        // The spaces at a break belong to neither line. If only spaces are left, the search finds
        // nothing and the rest is dropped without another line.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

template <class Visit>
void forEachLine(const FontInfo& font, std::string_view text, Real wrapWidth, Visit visit) {
    if (text.empty()) return;
    // The bound includes size(), so that a text ending in a line break gets a last, empty line:
    // "a\n" visits "a" and then "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        forEachWrappedLine(font, text.substr(start, end - start), wrapWidth, visit);
        start = end + 1;
    }
}

// A text's size before scaling, and the scale it is drawn at.
struct Block {
    float width = 0, height = 0, lineSpacing = 0;
    float scaleX = 1, scaleY = 1;
};

Block measure(const FontInfo& font, const TextStyle& style, std::string_view text) {
    Block block{.lineSpacing = style.lineSpacing > 0 ? static_cast<float>(style.lineSpacing) : font.lineHeight,
                .scaleX = static_cast<float>(style.scale * style.scaleX),
                .scaleY = static_cast<float>(style.scale * style.scaleY)};
    forEachLine(font, text, style.wrapWidth, [&](std::string_view line) {
        block.width = std::max(block.width, widthOf(font, line));
        // A height of 0 marks the first line, which counts the font's full height; the others add
        // the spacing. Three lines with height 30 and spacing 20 make 70.
        block.height += block.height == 0 ? font.lineHeight : block.lineSpacing;
    });
    const Real drawnWidth = block.width * block.scaleX;
    if (style.maxWidth > 0 && drawnWidth > style.maxWidth) {
        // Only the width is squeezed. A block 200 wide at scaleX 1.5 would be drawn 300 wide; with
        // maxWidth 150 its scaleX becomes 0.75.
        block.scaleX *= static_cast<float>(style.maxWidth / drawnWidth);
    }
    return block;
}

// How much of the block lies left of, and above, its anchor.
DrawPoint anchorOf(Align align) {
    // Relies on the order of Align, three to a row from the top left: right is 5, so column 2 and
    // row 1, which gives {1, 0.5}.
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    return {column * 0.5f, row * 0.5f};
}

}  // namespace

void drawText(std::string_view text, Real x, Real y, const TextStyle& style) {
    if (style.opacity <= 0) return;
    DrawList& list = global<DrawList>();
    std::string& letters = list.target().letters;
    // Commands refer to their letters by offset from here, which holds even if the string
    // reallocates as it grows. The shadow and the text share the one copy.
    const std::size_t first = letters.size();
    letters += text;

    const FontInfo& font = info(style.font);
    const Block block = measure(font, style, text);
    const DrawPoint anchor = anchorOf(style.align);
    const auto addCopy = [&](Real copyY, Color color) {
        const Transform transform = transformOf(x, copyY, block.scaleX, block.scaleY, style.rotation);
        // In unscaled units, as are the corners, because the transform scales and turns them about
        // the anchor.
        float top = -block.height * anchor.y;
        forEachLine(font, text, style.wrapWidth, [&](std::string_view line) {
            list.add(TextCommand{.font = style.font,
                                 .transform = transform,
                                 .corner = {-widthOf(font, line) * anchor.x, top},
                                 .ink = inkOf(color, style.opacity),
                                 .first = static_cast<std::uint32_t>(first + (line.data() - text.data())),
                                 .length = static_cast<std::uint32_t>(line.size())});
            top += block.lineSpacing;
        });
    };
    // Queued first, so that the text comes over it. The offset is added to the position and so is
    // neither scaled nor turned.
    if (style.shadow != 0) addCopy(y + style.shadow, colors::black);
    addCopy(y, style.color);
}

Real textWidth(Font font, std::string_view text) { return textWidth(TextStyle{.font = font}, text); }
Real textHeight(Font font, std::string_view text) { return textHeight(TextStyle{.font = font}, text); }
Real lineHeight(Font font) { return info(font).lineHeight; }

Real textWidth(const TextStyle& style, std::string_view text) {
    const Block block = measure(info(style.font), style, text);
    return block.width * block.scaleX;
}

Real textHeight(const TextStyle& style, std::string_view text) {
    const Block block = measure(info(style.font), style, text);
    return block.height * block.scaleY;
}

// The views point into text, which must outlive them. A width of 0 or less breaks only at '\n'.
std::vector<std::string_view> wrapText(Font font, std::string_view text, Real width) {
    std::vector<std::string_view> lines;
    forEachLine(info(font), text, width, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

}  // namespace qp
