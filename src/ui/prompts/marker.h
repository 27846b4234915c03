#pragma once

#include "runtime/instance.h"

namespace qp {

// An arrow that bobs over something worth going to. Its maker gives it a sprite.
struct oMarker : Instance {
    bool angled = false;  // it bobs the way it points, not up and down
    int frames = 0;

    void step() override;
    void drawScreen() override;
};

}  // namespace qp
