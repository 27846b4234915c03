// How platforms find the player and take her along.
#pragma once

#include "player/player.h"

namespace qp {

// Whether she is on the ground, and the ground is this platform.
inline bool standsOn(const Player& pyxa, const Instance& platform) {
    return pyxa.onGround && overlaps({pyxa, pyxa.x, pyxa.y + 5}, platform);
}

// Moves her, unless that would put her into something solid. Says whether it did.
inline bool shiftIfFree(Player& pyxa, Real dx, Real dy) {
    if (CollisionCheck(pyxa, pyxa.x + dx, pyxa.y + dy)) return false;
    pyxa.x += dx;
    pyxa.y += dy;
    return true;
}

}  // namespace qp
