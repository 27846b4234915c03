/*
 * Draws in the world, or on the screen layer under the time-stop shader; draw decides which, so it
 * must run before drawScreen.
 */
#include "gimmicks/above_time_stop.h"

#include "core/core.h"

namespace qp {

void AboveTimeStop::draw() {
    guiDraw = game().globalShader == GLOBAL_SHADER_TIMESTOP;
    if (!guiDraw) drawSelf(*this);
}

void AboveTimeStop::drawScreen() {
    if (!guiDraw) return;
    ScreenPose pose(*this);
    drawSelf(*this);
}

}  // namespace qp
