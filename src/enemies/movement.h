// How enemies get about, and what they can see.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// Adds gravity and moves one frame against walls. Hard knockback bounces.
void EnemyCollisionMove(class_attackable& self);

// Whether it would be inside terrain or an enemy obstacle if it stood there.
bool blockedAt(class_attackable& self, Real x, Real y);

// The dust where it slams into a wall, floor or ceiling in that direction.
void showWallImpact(const Instance& self, int dirX, int dirY);

// The usual mover: walks, and turns at walls and ledges.
void EMOV_Base(class_attackable& self);

// An enemy that swings to and fro.
struct SwingingEnemy : class_enemy {
    Real oscFrames, maxOsc;  // into this swing, and its length
    int forceDir = 1;        // 1 is down or right
    bool firstOsc = false;   // the opening half swing is done
};
// Hovers up and down about its starting height.
void EMOV_FlyDrone(SwingingEnemy& self);
// Patrols left and right.
void EMOV_Drone(SwingingEnemy& self);

// Whether a ray at that angle reaches the target before a wall. Without a target: whether the whole range is clear.
bool LineOfSight(class_active& self, Target target, Real range, Real angle);

// Whether a jump from here would land, or come down by the player, within that many frames.
bool EnemyJumpTest(class_attackable& self, int steps);

}  // namespace qp
