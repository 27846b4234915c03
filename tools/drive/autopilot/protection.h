#pragma once

#include "player/player.h"

namespace qp::drive {

// For one frame, blows pass her by, without the blinking that usually goes with that. A pit still sends her back, but
// costs nothing. The hyper form, which blows throw and which lives on its nodes, is neither thrown nor starved. It goes
// with an autopilot that leaves defending to it.
inline void protect(oPlayer& pyxa) {
    constexpr Real enoughNodes = 30;
    atLeast(pyxa.recoveryFrames, 2);
    atLeast(pyxa.noFlashFrames, 2);
    pyxa.HP = pyxa.maxHP;
    if (pyxa.hyperForm()) {
        atLeast(pyxa.hyperRecoveryFrames, 2);
        atLeast(pyxa.nodes, enoughNodes);
    }
}

}  // namespace qp::drive
