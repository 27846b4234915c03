#pragma once

#include "player/player.h"

namespace qp::drive {

// For one frame, blows pass her by, without the blinking that usually goes with that. A pit still sends her back, but
// costs nothing. It goes with an autopilot that leaves defending to it.
inline void protect(oPlayer& pyxa) {
    atLeast(pyxa.recoveryFrames, 2);
    atLeast(pyxa.noFlashFrames, 2);
    pyxa.HP = pyxa.maxHP;
}

}  // namespace qp::drive
