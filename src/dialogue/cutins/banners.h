// What the ultimate cut-in and the title card both draw.
#pragma once

#include "runtime/runtime.h"

namespace qp {

// Fresh white streaks, so many in each half of the screen.
void drawCutinSpeedLines(int perHalf);
// A black bar along the top and one along the bottom.
void drawCutinBars(Real height);
// The display font, over its black copy.
TextStyle cutinText(Align align, Color color);

// A text that repeats across the middle of the screen. `distance` is how far it has scrolled.
void drawDangerBand(std::string_view unit, Real distance, const TextStyle& style);
// Scrolls such a band, and wraps it where that cannot be seen.
void scrollDangerBand(Real& distance, Real speed, std::string_view unit, Real scaleX);

}  // namespace qp
