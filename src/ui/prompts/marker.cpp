#include "ui/prompts/marker.h"

#include "core/core.h"

namespace qp {

void oMarker::step() {
    constexpr Real period = 5, reach = 3;
    if (angled) return ObjectFloatAngle(*this, period, reach);
    y = yStart + reach * sinRad(frames++ / period);
}

// In stopped time it is drawn again, above the tint.
void oMarker::drawScreen() {
    if (game().globalShader != GLOBAL_SHADER_TIMESTOP) return;
    ScreenPose pose(*this);
    drawSelf(*this);
}

}  // namespace qp
