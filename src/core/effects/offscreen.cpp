#include "core/effects/offscreen.h"

#include "art/fx/common.h"
#include "core/globals.h"

namespace qp {

fx_offscreen::fx_offscreen() { sprite = sOffscreen; }

void fx_offscreen::create() {
    class_cameraIgnore::create();
    opacity = max(0.25, globals().fxOpacity);  // it tells of a KO, so no option takes it away
}

void fx_offscreen::step() {
    if (animation_end(*this)) destroy(*this);
}

void fx_offscreen::drawScreen() {
    if (!active) return;
    if (rotation == 0) x = 0;
    if (rotation == 90) y = screenHeight;
    if (rotation == 180) x = screenWidth;
    if (rotation == 270) y = 0;
    drawSelf(*this);
}

}  // namespace qp
