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

// The size of its sprite as it is scaled. The width is negative while it is mirrored.
inline Real drawnWidth(const Instance& self) { return info(self.sprite).width * self.scaleX; }
inline Real drawnHeight(const Instance& self) { return info(self.sprite).height * self.scaleY; }
inline Real drawnSize(const Instance& self) { return max(drawnWidth(self), drawnHeight(self)); }
inline void measureSizeLevel(class_attackable& self) { self.sizeLevel = floor(drawnSize(self) / 128); }

inline void showRandomFrame(Instance& self) { self.animFrame = randomInt(0, max(self.frameCount() - 1, 0)); }

// Whether attacks, blasts and flying bodies pass through it.
inline bool isIntangible(const class_attackable& self) {
    return self.intangible || self.state == ENEMY_STATE_INTANGIBLE;
}

// Starts the current clip of a skeletal kind over.
void resetSkeletalAnim(class_attackable& self);
// The frame of that clip which it shows, not wrapped.
Real skeletalFrame(const class_attackable& self);

}  // namespace qp
