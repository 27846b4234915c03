#pragma once

#include "core/camera/triggers.h"

namespace qp {

// The burst where a knocked-out body leaves the screen. Its position is in screen space, and its rotation picks the
// edge that it points in from: 0 left, 90 bottom, 180 right, 270 top. It shows only while active.
struct fx_offscreen : class_cameraIgnore {
    fx_offscreen();
    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

}  // namespace qp
