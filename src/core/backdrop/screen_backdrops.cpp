/*
 * Draws backdrops in screen coordinates, with the strip sliding along its rotation.
 */
#include "core/backdrop/screen_backdrops.h"

#include "art/backgrounds/backdrops.h"
#include "core/core.h"

namespace qp {

oBackground::oBackground() { sprite = sGridBackdrop; }

void oBackground::drawScreen() { drawSprite(sprite, animFrame, 0, 0, {.scale = 2}); }

oZagBG::oZagBG() { sprite = sZagBG; }

void oZagBG::step() {
    // Wraps after a screen's width, so the strip jumps back to its start instead of crawling away.
    distance = (distance - 1) % screenWidth;
    x = xStart + alongX(distance, rotation);
    y = yStart + alongY(distance, rotation);
}

void oZagBG::drawScreen() { drawSprite(sprite, 0, ConvertToGUI_X(x), ConvertToGUI_Y(y), styleOf(*this)); }

REGISTER_KIND(oBackground);
REGISTER_KIND(oZagBG);

}  // namespace qp
