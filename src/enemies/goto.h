// Gliding to a point, one step a call, with collision.
#pragma once

#include "runtime/runtime.h"

namespace qp {

struct class_attackable;

struct Glide {
    Real rate;  // each step covers one part in this many of the way
    Real minSpeed;
    Real snapDist;  // about this near, it lands on the point
    Real maxSpeed = 30;
};

// Leaves the enemy without velocity.
void EnemyGotoPosition(class_attackable& self, Real x, Real y, const Glide& glide);
// Leaves the player without velocity, or with what she had.
void PlayerGotoPosition(Real x, Real y, const Glide& glide, bool keepVelocity = false);

}  // namespace qp
