/*
 * Fades a large percentage in and out near the bottom of the screen, following its active flag,
 * and flickers its font for the hyper form's text.
 */
#include "ui/hud/rez_counter.h"

#include "art/ui/digits.h"
#include "core/game_system.h"
#include "ui/hud/hud.h"

namespace qp {

oExceedPercentCount::oExceedPercentCount() : rezFont(rezFontLow) { opacity = 0; }

void oExceedPercentCount::step() {
    if (gameIsPaused()) return;
    if (!active) {
        // From full opacity it takes 45 steps to reach the cut-off, where it snaps to zero.
        if ((opacity *= 0.95) <= 0.1) opacity = 0;
        return;
    }
    // The floor of 0.01 is needed because zero would stay zero when multiplied. From there it
    // reaches 1 in 33 steps.
    opacity = min(1, max(0.01, opacity) * 1.15);
    if (++frames % 4 == 0 && rezText == "???%") rezFont = nextHyperFont(rezFont);
}

void oExceedPercentCount::drawScreen() {
    const Real atX = screenWidth / 2 + 24 * size + randomInt(-shake, shake), atY = 656 + randomInt(-shake, shake);
    drawText(rezText, atX, atY, {.font = rezFont, .align = Align::center, .scale = size, .opacity = opacity});
}

}  // namespace qp
