/*
 * Draws the pieces of a panel that slides in from the right edge of the screen: sheet, title,
 * prose, rows and rank. Nothing here keeps state between calls; positions follow from the frame
 * counts passed in, so the caller's clock drives the whole animation. drawTitle, drawRow and
 * drawRank return true once their last piece is on show, and go on doing so in each later frame.
 */
#include "progress/side_panel.h"

#include "art/backgrounds/backdrops.h"
#include "art/fonts.h"
#include "art/progress/panels.h"

namespace qp::panel {
namespace {

constexpr Real textRoom = width - margin;

Color rankColor(std::string_view letter) {
    constexpr std::pair<std::string_view, std::uint32_t> shades[] = {{"D", 0xff7a3d}, {"C", 0x8f7bff}, {"B", 0x4a9bff},
                                                                     {"A", 0x5dffb0}, {"S", 0xffd23e}, {"X", 0x38f2ff},
                                                                     {"Z", 0xff3d9a}};
    for (auto [rank, shade] : shades) {
        if (rank == letter) return Color::hex(shade);
    }
    // Reached for a letter that is not in the table.
    return colors::grey;
}

}  // namespace

TextStyle lettering(Real scale, Color color) {
    return {.font = fMenu, .align = Align::center, .scale = scale, .color = color, .maxWidth = textRoom};
}

TextStyle heading(Real scale, Color color) {
    TextStyle style = lettering(scale, color);
    style.font = fMenu2;
    return style;
}

// The cast keeps the fraction: halfway through slideFrames this gives 0.5, where whole-number
// division would give 0.
Real slide(int frames) { return min(Real(frames) / slideFrames, 1); }

void drawSheet(Real slide, Real opacity) {
    // At slide 0 the edge lies on the right border and nothing shows; at 1 the full width does.
    const Real edge = screenWidth - width * slide;
    drawRectangle(edge, 0, screenWidth, screenHeight, {.color = colors::black, .opacity = opacity});
    drawSprite(sPanelGlow, 0, edge, 0, {.opacity = opacity});
}

void drawToothedSheet(const PanelClock& clock, Real opacity) {
    constexpr int scrollFrames = 120;
    constexpr Real scrollDistance = 64;
    if (clock.frames <= 0) return;
    drawSheet(slide(clock.frames), opacity);
    // Runs on drawFrames, apart from the slide: 30 gives 64 * 30 / 120 = 16, and 120 starts again
    // at 0. The pattern must repeat at that distance for the jump back to go unseen.
    const Real scroll = scrollDistance * (clock.drawFrames % scrollFrames) / scrollFrames;
    drawSprite(sZagBG, 0, screenWidth - width * slide(clock.frames), -scroll,
               {.rotation = -90, .tint = colors::black, .opacity = opacity});
}

bool drawTitle(int frames, std::string_view title, Real scaleX) {
    if (frames < titleFrame) return false;
    TextStyle style = heading(1);
    style.scaleX = scaleX;
    style.scaleY = 1.35;
    drawText(title, middle, titleY, style);
    return true;
}

void drawProse(std::string_view text, Real top, Color color, Real wrapWidth) {
    TextStyle style = lettering(0.75, color);
    style.align = Align::top;
    style.wrapWidth = wrapWidth;
    style.lineSpacing = lineHeight(style.font) + 5;
    drawText(text, middle, top, style);
}

bool drawRow(int frames, const Row& row) {
    constexpr Real scale = 0.9, valueGap = 16;
    constexpr int framesPerRow = 2;
    if (frames < labelsFrame) return false;

    TextStyle valueStyle = lettering(scale), labelStyle = lettering(scale, row.labelColor);
    valueStyle.align = Align::right;
    valueStyle.maxWidth = width / 2;
    labelStyle.align = Align::left;
    // valueStyle has to be complete by now, since textWidth measures with it. A value 100 wide
    // leaves the label the width less both margins and 116.
    labelStyle.maxWidth = width - 2 * margin - valueGap - textWidth(valueStyle, row.value);

    // Lower rows take longer, so they trail in: place 0 arrives at labelsFrame + 2, place 4 at
    // labelsFrame + 10.
    const Real arrival = min(Real(frames) / (labelsFrame + framesPerRow * (row.place + 1)), 1);
    const Real x = screenWidth - (width - margin) * arrival;
    drawSprite(sPanelRow, 0, x, row.y);
    drawText(row.label, x, row.y, labelStyle);

    // Values follow one by one, 2 frames apart, so place 3 shows its value 6 frames after place 0.
    if (frames < valuesFrame + framesPerRow * row.place) return false;
    drawText(row.value, valuesX, row.y, valueStyle);
    return true;
}

bool drawRank(int frames, int rankFrame, std::string_view letter, std::string_view percent) {
    constexpr Real baseline = 704, percentDrop = 12.8;
    const auto draw = [](std::string_view text, Real y, Real scale, Real opacity) {
        TextStyle style = heading(scale);
        style.align = Align::bottom;
        style.opacity = opacity;
        drawText(text, middle, y, style);
    };
    // Stays on as a faint backdrop, drawn first so that the wings and the letter lie over it.
    if (frames >= labelsFrame) draw("-RANK-", baseline, 1.5, 0.1);
    if (frames < rankFrame) return false;
    // Plays one image per frame, then holds the last: with 10 images, 25 frames on, it shows index
    // 9.
    drawSprite(sRankWings, min(frames - rankFrame, info(sRankWings).frames - 1), middle, baseline - 56,
               {.tint = rankColor(letter)});
    draw(letter, baseline, 2, 1);
    draw(percent, baseline + percentDrop, 0.75, 1);
    return true;
}

void drawRankBadge(std::string_view letter, Real x, Real y) {
    drawSprite(sRankBadge, 0, x, y, {.tint = rankColor(letter)});
}

}  // namespace qp::panel
