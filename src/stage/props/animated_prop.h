#pragma once

#include "core/active.h"

namespace qp {

// Scenery that moves by itself, as a turbine turns in the wind. Its room gives it its sprite and pace; it stands still
// while the game is paused or held in a hitstop.
struct oAnimatedProp : class_active {
    void step() override;
};

}  // namespace qp
