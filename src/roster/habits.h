// What the enemies of the four districts have in common, beyond enemies/moves.h.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// --- Setting up ---

// The sprite that it flinches in, which is also its one KO body.
inline void setHitLook(class_attackable& self, Sprite recoil) {
    self.hitSprite = recoil;
    self.koSprites = {recoil};
}
// It neither walks nor falls.
void makeAirborne(class_attackable& self);

// --- In its step ---

// A flyer stays up while it is free, and falls while it reels from a hit.
void fallWhenStruck(class_attackable& self);
// For one that turns as a whole: flips it while it points left, so that it is never on its back.
void keepUpright(Instance& self);
inline bool isAt(const Instance& self, Real x, Real y) { return self.x == x && self.y == y; }

// --- In its attacks ---

// Makes the body itself the blow: that shape hurts and can be parried until the boxes are cleared.
void armBody(class_attackable& self, Sprite shape, Real parryArmor, Real deflectDamage = 0);
// A puff on either side of its feet.
void stampDust(const class_attackable& self, Real reach);
// The ring and streak of something that leaves a barrel straight up.
void showUpwardLaunch(const Instance& self, Real height);

}  // namespace qp
