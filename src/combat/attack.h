// How Pyxa gets into a move, stays in it and leaves it.
//
// A move is a function in `attackScript` that runs once a frame against `elapsedATKFrames`. It sets the attack fields,
// calls ProcessAttack on every frame that may hit, steers her, and ends itself with PlayerAttackReset.
#pragma once

#include "runtime/runtime.h"

namespace qp {

struct oPlayer;

// --- Choosing a move ---

// Starts the move that this frame's input asks for. `state` tells the caller whether one did.
void PlayerAttackCheck(oPlayer& self);
// The same, but a dry run only leaves its choice in `attackScript` and `breakAttack`.
void PlayerAttackCheck_Scripts(oPlayer& self, bool dryRun);
// Sets `attackDirection` and `zeroHorzDir` from the directions pressed and held.
void PlayerAttackDirCheck(oPlayer& self);
// Makes `breakAttack` and `aerial` agree with a move that a cancel has just put in.
void PlayerAttackVarsFromScript(oPlayer& self);
// Forgets all buffered presses.
void resetPlayerQueues(oPlayer& self);

// --- Running it ---

// One frame of the attack state.
void PlayerState_Attack(oPlayer& self);
// Buffers input during a move, or cancels the move into a dash, a jump or another move.
void PlayerChainAttackCheck(oPlayer& self);
// Puts her on frame 0 of a move, at no cost. It first runs on her next step.
void startMove(oPlayer& self, Script<> move);

// --- Ending it ---

// Ends any move and sets her free.
void PlayerAttackReset(oPlayer& self);
// Ends the move but stays in the attack state, for the caller to put the next one in.
void CancelAttack(oPlayer& self);
// Lets the current swing strike the same targets again.
void clearEnemiesHit(oPlayer& self);
// Takes down the view of her hit mask.
void clearHitboxes(oPlayer& self);
// Forgets that a light move has been repeated.
void resetAttackStaling(oPlayer& self);

}  // namespace qp
