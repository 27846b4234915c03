// What the stage's hazards share. None of them hurts Pyxa itself: each keeps its damage right, and her hit test reads
// it.
#pragma once

#include "enemies/attackable.h"

namespace qp {

inline void setHarmful(class_attackable& self, bool harmful) { self.attackDamage = self.damage = harmful; }

// Whether hitstop or the pause holds the stage still.
bool stageIsStill();

// The signs of a direction's two components.
struct Heading {
    int x = 0, y = 0;

    explicit Heading(Real degrees) : x(sign(alongX(1, degrees))), y(sign(alongY(1, degrees))) {}
};

// An enemy that the hazard touches and can hurt, or null.
class_enemy* exposedEnemy(const Instance& self);
// Throws an enemy back against its own motion, and up.
void spikeHit(class_enemy& enemy, Real damage, Real back, Real up);

// Draws 32 px tiles side by side from a point, for as long as `length` and turned along `angle`.
void drawTileRow(Sprite tile, Real frame, Real x, Real y, Real length, Real angle);

// Removes the marker that keeps the nearest arena shut.
void releaseArena(const Instance& self);

}  // namespace qp
