// The steps that bosses' moves are written in, beyond those of enemies/moves.h.
#pragma once

#include "enemies/attackable.h"
#include "enemies/goto.h"

namespace qp {

// --- Moving. One move covers 30 px at most, so a boss that is faster makes several in a frame. ---

void moveTimes(class_attackable& self, int moves);
void gotoTimes(class_attackable& self, int steps, Real x, Real y, const Glide& glide);
// Brings it down onto the floor within this frame. With none below, it gives up after some 900 px.
void dropToFloor(class_attackable& self);
// Whether it would be inside something solid that far along its facing, and that much lower.
bool solidAhead(const class_attackable& self, Real distance, Real drop = 0);
inline Real withinArena(const ArenaBox& arena, Real x) { return clamp(x, arena.arenaLeft, arena.arenaRight); }

// --- Animating. Call these on every frame that they should hold for. ---

inline void keepFrameWithin(Instance& self, Real first, Real last) {
    self.animFrame = clamp(self.animFrame, first, last);
}
// Plays the sprite through and then shudders between its last two frames. True each time it goes back.
bool loopLastTwoFrames(Instance& self);
// Plays the sprite backwards. True once it is at its first frame.
bool rewind(Instance& self);

// --- Reacting ---

// On the frame of a parry: its blows go, and it stands free in its resting look.
void restAfterParry(class_attackable& self);

// --- The player ---

// A landing's quake: throws her up if she stands on the ground and is not dashing.
void knockPlayerUp();
// Keeps her combo alive while there is nothing to hit.
void keepComboAlive();

// A boss's nodes fly out in front of it (see `scatterNodes`).
constexpr int nodesInFrontOfBoss = 10;

}  // namespace qp
