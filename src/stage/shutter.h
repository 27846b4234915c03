// For doors and gates whose sprite runs from shut to open. They keep animSpeed at 0 and move by these calls, so that
// a skipped step can never let the animation wrap round.
#pragma once

#include "core/math.h"

namespace qp {

inline bool isShut(const Instance& door) { return door.animFrame <= 0; }
inline bool isWideOpen(const Instance& door) { return door.animFrame >= door.frameCount() - 1; }

// One frame of travel, at a multiple of the sprite's own speed.
inline void slideOpen(Instance& door, Real speed = 1) {
    door.animFrame = Approach(door.animFrame, door.frameCount() - 1, info(door.sprite).speed * speed);
}
inline void slideShut(Instance& door) { door.animFrame = Approach(door.animFrame, 0, info(door.sprite).speed); }

}  // namespace qp
