/*
 * Draws the streaks, bars and scrolling text band that full-screen cut-ins share; only the band
 * carries state between frames, in a distance the caller owns.
 */
#include "dialogue/cutins/banners.h"

#include "art/fonts.h"
#include "core/globals.h"

namespace qp {

void drawCutinSpeedLines(int perHalf) {
    constexpr int lanesPerHalf = 11, laneHeight = 32;
    // Lanes 1 to 11 put y at 32 to 352, lanes 12 to 22 at 384 to 704.
    for (const int firstLane : {1, 1 + lanesPerHalf}) {
        for (int i = 0; i < perHalf; ++i) {
            const Real y = laneHeight * randomInt(firstLane, firstLane + lanesPerHalf - 1);
            drawLine(0, y, screenWidth, y, {.opacity = 0.45, .stroke = randomInt(1, 4)});
        }
    }
}

void drawCutinBars(Real height) {
    drawRectangle(0, 0, screenWidth, height, {.color = colors::black});
    drawRectangle(0, screenHeight - height, screenWidth, screenHeight, {.color = colors::black});
}

TextStyle cutinText(Align align, Color color) { return {.font = fMenu2, .align = align, .color = color, .shadow = 8}; }

void drawDangerBand(std::string_view unit, Real distance, const TextStyle& style) {
    constexpr int repeats = 11;
    constexpr Real startX = -640;
    std::string band;
    for (int i = 0; i < repeats; ++i) band += unit;
    drawText(band, startX + distance, screenHeight / 2, style);
}

void scrollDangerBand(Real& distance, Real speed, std::string_view unit, Real scaleX) {
    const Real period = textWidth(fMenu2, unit) * scaleX;
    distance += speed;
    // Shifting by a whole unit looks the same, provided `scaleX` is the one the band is drawn
    // with. Empty text has no width and skips the modulo.
    if (period > 0) distance = distance % period;
}

}  // namespace qp
