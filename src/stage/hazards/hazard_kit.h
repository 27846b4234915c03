// What the stage's hazards share. None of them hurts Pyxa itself: each keeps its damage right, and her hit test reads
// it.
#pragma once

#include "enemies/attackable.h"
#include "gimmicks/heading.h"

namespace qp {

struct oPlayer;

inline void setHarmful(class_attackable& self, bool harmful) { self.attackDamage = self.damage = harmful; }

// An enemy that the hazard touches and can hurt, or null.
class_enemy* exposedEnemy(const Instance& self);
// Throws an enemy back against its own motion, and up.
void spikeHit(class_enemy& enemy, Real damage, Real back, Real up);

// What a growing wave does to those in its way. Pyxa is carried along its heading half again as fast as its front runs;
// an enemy that a hazard can touch is knocked out and thrown along it.
void carryAlong(oPlayer& pyxa, Real frontSpeed, Heading flow);
void sweepAlong(class_enemy& enemy, Heading flow);

// Whether a row of tiles that lies wholly within `reach` of a point can show any of them: one that cannot costs no
// angle.
bool tileRowMayShow(Real x, Real y, Real reach);
// Draws 32 px tiles side by side from a point, for as long as `length` and turned along `angle`.
void drawTileRow(Sprite tile, Real frame, Real x, Real y, Real length, Real angle);

// Removes the marker that keeps the nearest arena shut.
void releaseArena(const Instance& self);

// For an end trigger: removes every run of that kind which has begun, and then itself.
template <class Run>
void endActive(Instance& self) {
    for (Run& run : each<Run>()) {
        if (run.active) destroy(run);
    }
    destroy(self);
}

}  // namespace qp
