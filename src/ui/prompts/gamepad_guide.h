#pragma once

#include "player/input.h"
#include "runtime/instance.h"

namespace qp {

// A picture of the gamepad in the corner of the screen, on which whatever is held lights up.
struct oControllerGuide : Instance, InputFlags {
    void step() override { PlayerInputCheck(*this); }
    void drawScreen() override;
};

}  // namespace qp
