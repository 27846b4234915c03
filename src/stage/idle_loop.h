#pragma once

#include "core/active.h"

namespace qp {

// For a sprite whose frame 0 is its look at rest, and whose other frames are a loop. Call it in every step.
inline void restOrLoop(Instance& self, bool looping) {
    self.animSpeed = looping;
    if (!looping) {
        self.animFrame = 0;
    } else if (animation_end(self)) {
        self.animFrame = 1;
    }
}

}  // namespace qp
