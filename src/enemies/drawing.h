// Drawing an enemy. It also picks the sprite and counts flashes down, so it runs once a frame.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// The sprite for its state, with squash, shake, outlines and flashes.
void EnemyAnims(class_attackable& self);
// The same for a kind with skeletalAnims.
void EnemySkeletalAnims(class_attackable& self);
// Only the overlay: hit flash, ice, the blink of intangibility, the pulse of low health.
void EnemyFlash(class_attackable& self);

// Starts the current clip of a skeletal kind over.
void resetSkeletalAnim(class_attackable& self);
// The frame of that clip which it shows, not wrapped.
Real skeletalFrame(const class_attackable& self);

}  // namespace qp
