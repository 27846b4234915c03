#pragma once

#include "gimmicks/zones/wind.h"
#include "player/player.h"

namespace qp {

// Makes a wind zone run her on the spot, for a room whose scenery does the moving.
inline void makeTreadmill(oWind& wind) {
    wind.absVelX = 0.67 * the<Player>().walkSpeed;
    wind.strengthX = -wind.absVelX;
}

// The same, but a move that she makes against it holds her where she is.
inline void makeTreadmillHoldingMoves(oWind& wind) {
    makeTreadmill(wind);
    wind.ignoreAttack = true;
}

}  // namespace qp
