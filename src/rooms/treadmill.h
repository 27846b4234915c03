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

// The winds of a chase down a road that streams past, as REVOR's: the road runs her on the spot, facing ahead...
inline void chaseRoad(oWind& wind) {
    makeTreadmill(wind);
    wind.forceDir = 1;
}

// ...high in a jump she loses a little ground...
inline void chaseAir(oWind& wind) {
    chaseRoad(wind);
    wind.absVelX *= 0.75;
}

// ...and the slipstream keeps her from getting past the one she chases.
inline void chaseSlipstream(oWind& wind) {
    wind.strengthX = -2 * player().walkSpeed;
    wind.forceDir = 1;
}

}  // namespace qp
