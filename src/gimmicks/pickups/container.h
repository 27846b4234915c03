// What item boxes, node caches and capsules have in common.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// For a create event: it never moves, attacks or is knocked about, and at 0 HP it stays for its own step to open.
void makeContainer(class_attackable& self, Real HP);

// Whether Pyxa is at hand, or in sight within the range. Nothing on the frames between two looks.
std::optional<bool> noticesPlayer(class_attackable& self, Real range);

// Falls, and bounces to rest.
void monitorMove(class_attackable& self);

// Throws one node up and to either side.
void tossNode(Real x, Real y, int depth);

// Throws nodes every way, at up to `speed` times `factor` on each axis, drawn `inFront` nearer than the thrower.
void scatterNodes(const Instance& self, int count, Real speed, Real factor = 1, int inFront = 0);

// Sheds a hit's knockback and runs a frame of the hit state.
void flinchInPlace(class_attackable& self, Real damage);

}  // namespace qp
