// What the player sees and hears of a hit.
#pragma once

#include "enemies/attackable.h"
#include "enemies/gauges.h"

namespace qp {

// The sound, sparks and streaks of the player's hit.
void EnemyDamagedFX(class_attackable& self, Real damage, Real knockbackX, Real knockbackY);
// The spark and clank of a hit that glances off.
void showGuardedHit(class_attackable& self);
// The burst that tells the player that it has just been stunned.
void showStunBurst(class_attackable& self);

// Where two boxes overlap. If they do not, its middle lies between them.
inline Box overlapOf(const Box& a, const Box& b) {
    return {max(a.left, b.left), max(a.top, b.top), min(a.right, b.right), min(a.bottom, b.bottom)};
}

}  // namespace qp
