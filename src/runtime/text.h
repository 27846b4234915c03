#pragma once

// Text is UTF-8, and '\n' starts a new line. Measuring needs no window.

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/asset.h"
#include "runtime/color.h"
#include "runtime/real.h"

namespace qp {

// The point of a block of text that stands at the given position, and about which it is scaled and turned.
// Each line is aligned by itself.
enum class Align : std::uint8_t {
    topLeft,
    top,
    topRight,
    left,
    center,
    right,
    bottomLeft,
    bottom,
    bottomRight,
};

//     drawText("SKIP (HOLD)", 1256, 592, {.font = fMenu, .align = Align::bottomRight, .scale = 0.67, .shadow = 4});
struct TextStyle {
    Font font;
    Align align = Align::topLeft;
    Real scale = 1;  // multiplies the next two
    Real scaleX = 1, scaleY = 1;
    Real rotation = 0;
    Color color = colors::white;
    Real opacity = 1;
    Real shadow = 0;       // a black copy lies under the text, this much lower
    Real wrapWidth = 0;    // above 0, lines break at spaces to stay this narrow, before scaling
    Real lineSpacing = 0;  // from one line to the next, before scaling; 0 is the font's line height
    Real maxWidth = 0;     // above 0, text that would be drawn wider is squeezed to this
};

void drawText(std::string_view text, Real x, Real y, const TextStyle& style);

// The size of a text at scale 1. An empty one has none.
Real textWidth(Font font, std::string_view text);
Real textHeight(Font font, std::string_view text);
Real lineHeight(Font font);

// The size of a text as the style draws it: wrapped, scaled and squeezed, but not turned.
Real textWidth(const TextStyle& style, std::string_view text);
Real textHeight(const TextStyle& style, std::string_view text);

// The lines that a text breaks into at a width. A word that is wider gets a line to itself.
std::vector<std::string_view> wrapText(Font font, std::string_view text, Real width);

// False for the later bytes of a character that has several.
constexpr bool startsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace qp
