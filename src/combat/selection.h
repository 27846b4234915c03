// What the attack state needs to know of how moves are chosen.
#pragma once

#include "player/player.h"

namespace qp {

struct MoveChoice {
    Script<Player> move;  // none if the input asks for nothing
    bool isBreak = false;
};

// The move that this frame's input would start. The hyper form's forced dodge happens even so.
MoveChoice previewMove(Player& self);

// A fresh press of the heavy key or a flick of the smash stick.
bool pressesHeavy(const Player& self);
// The direction that she is aiming. Also notes its side in `zeroHorzDir`.
AttackDir PlayerAttackDirCheck(Player& self);
// Makes `breakAttack` and `aerial` agree with a move that a cancel has just put in.
void PlayerAttackVarsFromScript(Player& self);

// Turns the dodge window into a counter.
void beginCounter(Player& self);
// The sound of an ordinary counter, which cuts off that of the dodge.
void playCounterSound();
// The flurry or, now and then, its variant with the cut-in.
Script<Player> pickHyperCounter(const Player& self);

}  // namespace qp
