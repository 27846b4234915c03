// What is remembered of a stage across a restart, and of its boss checkpoint for good.
#pragma once

#include "runtime/runtime.h"

namespace qp {

struct Player;

// Makes a restart resume here; in the story, with the nodes and the time as they are now.
void setCheckpoint(Real x, Real y);
// Forgets the stage's checkpoint, but not a pending restart at its boss.
void resetCheckpoints();

// As setCheckpoint. The first time in a slot it also records the way to the boss, and saves.
void setBossCheckpoint(Real x, Real y);
// Whether that stage has such a record. False unless a stage is being played.
bool checkBossCheckpoint(Room stage);
// The pause menu's "SKIP TO BOSS".
void roomBossSkipRestart();
// The other half of that, at the start of the room.
void goToBossCheckpoint();

// Stands her at a checkpoint as the room starts, with the camera already there.
void resumePlayerAt(Player& pyxa, Real x, Real y);

}  // namespace qp
