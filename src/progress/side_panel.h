// The look and the entrance that all the panels at the right of the screen share.
#pragma once

#include "progress/panels.h"

namespace qp::panel {

inline constexpr Real width = 480, margin = 32;
inline constexpr Real left = screenWidth - width, middle = left + width / 2;
inline constexpr Real valuesX = screenWidth - margin;
inline constexpr Real titleY = 48, subtitleY = 88, firstRowY = 128, rowPitch = 40;

// The entrance, in PanelClock::frames.
inline constexpr int slideFrames = 6, titleFrame = 15, labelsFrame = 19, valuesFrame = 40;

// How much of the play behind a panel is hidden, unless it is opaque.
inline constexpr Real seeThrough = 0.67;

// The panels' text, centred unless the caller says otherwise, and never wider than a panel.
TextStyle lettering(Real scale, Color color = colors::white);
// The same in the slanted face of headings and ranks.
TextStyle heading(Real scale, Color color = colors::white);

// How far the panel has slid in, from 0 to 1.
Real slide(int frames);
void drawSheet(Real slide, Real opacity);
// The sheet with its scrolling teeth.
void drawToothedSheet(const PanelClock& clock, Real opacity);

// False while the entrance has not reached it.
bool drawTitle(int frames, std::string_view title, Real scaleX = 1.35);
// Wrapped text, from `top` downward.
void drawProse(std::string_view text, Real top, Color color = colors::white, Real wrapWidth = 523.2);

struct Row {
    int place;  // its turn in the entrance; a gap takes a turn too
    Real y;
    std::string label, value;
    Color labelColor = colors::white;
};
// Whether its value shows yet.
bool drawRow(int frames, const Row& row);

// The rank at the foot of the panel, over the word "-RANK-". False before `rankFrame`.
bool drawRank(int frames, int rankFrame, std::string_view letter, std::string_view percent);
// A plate in the colour of a letter, to stand behind it.
void drawRankBadge(std::string_view letter, Real x, Real y);

}  // namespace qp::panel
