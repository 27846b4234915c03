// Dashes that a zone starts for her.
#pragma once

#include "player/player.h"

namespace qp {

// Runs a dash at once from that frame, in the direction that her record holds.
inline void forceDash(Player& pyxa, Real frame) {
    pyxa.state = PLAYER_STATE_DASH;
    pyxa.dashFrames = frame;
    pyxa.grav = pyxa.velY = 0;
    PlayerState_Dash(pyxa);
}

inline bool isFreeInTimeStop(const Player& pyxa) {
    return pyxa.timeStopped && pyxa.state == PLAYER_STATE_FREE && !pyxa.dashCounter;
}

// It works even if she has no dash, and leaves her with none.
inline void dashFromTimeStop(Player& pyxa, bool alongKeys) {
    const int heldX = pyxa.heldX(), heldY = pyxa.heldY();
    pyxa.dashes = 1;
    pyxa.key_dash = true;
    PlayerDashCheck(pyxa);
    if (alongKeys) {
        pyxa.dashDirX = heldX;
        pyxa.dashDirY = heldY;
    }
    forceDash(pyxa, 0);
    pyxa.dashes = 0;
}

}  // namespace qp
