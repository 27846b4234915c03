// How Pyxa gets into a move, stays in it and leaves it.
//
// A move is a function in `attackScript` that runs once a frame against `elapsedATKFrames`. It sets the attack fields,
// calls ProcessAttack on every frame that may hit, steers her, and ends itself with PlayerAttackReset.
#pragma once

#include "runtime/runtime.h"

namespace qp {

struct Player;

// --- Choosing a move ---

// Starts the move that this frame's input asks for. `state` tells the caller whether one did.
void PlayerAttackCheck(Player& self);
// Forgets all buffered presses.
void resetPlayerQueues(Player& self);

// --- Running it ---

// One frame of the attack state.
void PlayerState_Attack(Player& self);
// Buffers input during a move, or cancels the move into a dash, a jump or another move.
void PlayerChainAttackCheck(Player& self);
// Puts her on frame 0 of a move, at no cost. It first runs on her next step.
void startMove(Player& self, Script<Player> move);

// --- Ending it ---

// Ends any move and sets her free.
void PlayerAttackReset(Player& self);
// Ends the move but stays in the attack state, for the caller to put the next one in.
void CancelAttack(Player& self);
// Lets the current swing strike the same targets again.
void clearEnemiesHit(Player& self);
// Takes down the view of her hit mask.
void clearHitboxes(Player& self);
// Forgets that a light move has been repeated.
void resetAttackStaling(Player& self);

}  // namespace qp
