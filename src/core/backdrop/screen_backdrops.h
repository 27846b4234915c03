// Backdrops that are drawn in screen space.
#pragma once

#include "runtime/runtime.h"

namespace qp {

// A 640 x 360 picture over the whole screen.
struct oBackground : Instance {
    oBackground();
    void draw() override {}
    void drawScreen() override;
};

// A strip of teeth that crawls along its own length.
struct oZagBG : Instance {
    Real distance;

    oZagBG();
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

}  // namespace qp
