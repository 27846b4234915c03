#pragma once

#include "runtime/input.h"

namespace qp {

// From fractions of the window to screen space, which is fitted into the window between black bars.
ScreenPoint toScreen(Real across, Real down);

// A trigger lets go lower than it bites, so that one held half-way does not chatter. `pull` runs from 0 to 1.
void pullTrigger(Pad& pad, PadButton trigger, Real pull);

}  // namespace qp
