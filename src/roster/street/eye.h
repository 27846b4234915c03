#pragma once

#include "enemies/attackable.h"

namespace qp {

// An enemy that is all eye. Its gaze is its rotation, which swings after the angle that it wants.
struct EyeEnemy : class_enemy {
    Real imgTo;
    Real aimSpeed = 5;  // a step covers one part in this many of the turn

    // How far it has still to turn, the shorter way.
    Real aimError() const { return turnBetween(rotation, imgTo); }
    void turnGaze();
    // Looks at the player and hurries its cooldown, but puts the shot off by `delay` if its aim was well out.
    void stare(Real error, Real delay);
    // Spins, as it does when it is dazed.
    void rollEye();
    bool dazed() const { return state == ENEMY_STATE_HIT || stunTime; }
};

}  // namespace qp
