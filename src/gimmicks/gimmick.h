// A gimmick is a function that has the player for a while. It runs once a frame in place of her own state, sets her
// speeds and lets her frame move her, until it frees her or hands her on.
#pragma once

#include "core/game_system.h"
#include "player/player.h"

namespace qp {

// Hands her to a gimmick, leaving her move or dash for the caller to end. False, and nothing done, while she is inside
// a portal, which must finish. Run the gimmick at once if you like: it then sees its frame 0 twice.
bool startGimmick(Player& self, Script<Player> gimmick);
// Ends her move if she attacks and her dash if she dashes.
void interruptPlayer(Player& self);
// Gives her back to the one who plays.
void endGimmick(Player& self);
inline bool inGimmick(const Player& self, Script<Player> gimmick) {
    return self.state == PLAYER_STATE_GIMMICK && self.gimmickScript == gimmick;
}

// One frame of whatever has her.
void PlayerState_Gimmick(Player& self);

// About the player; all false if there is none.
bool PlayerIsGrinding();
bool PlayerIsBoarding();  // also while the board grinds
bool PlayerIsDrilling();
bool PlayerIsWarping();
bool PlayerIsHyperHit();
bool PlayerIsHyper();

// The player while play goes on. Null while hitstop or a pause holds the world, or when she is gone.
inline oPlayer* playerInPlay() { return playIsHalted() ? nullptr : first<oPlayer>(); }

// Stops the player dead for this frame.
void PlayerFreeze();
// Keeps the combo and the full meter from running down for this frame.
void PlayerComboFreeze(Player& self);
// Takes the player out of the hyper form.
void PlayerResetHyper();
// Ends only her flight, so that she falls.
void PlayerResetHyperFlight();

// --- For scenes and bosses. None of these ends by itself. ---

// Takes the controls and leaves speed and sprite to the caller.
void PlayerGimmick_GenericNoControl(Player& self);
// Hangs her in place as she looks now.
void PlayerGimmick_GenericFreezeState(Player& self);
// Parks her where the room placed her.
void PlayerGimmick_CutsceneOffscreen(Player& self);
// Runs her off to the right.
void PlayerGimmick_ReactorGoal(Player& self);

// --- The stage's gimmicks that her own frame knows by name. Each lives with the thing that starts it. ---

void PlayerGimmick_Grind(Player& self);
void PlayerGimmick_Board(Player& self);
void PlayerGimmick_Drill(Player& self);
void PlayerGimmick_Portal(Player& self);
void PlayerGimmick_Jet(Player& self);
void PlayerGimmick_SuperJet(Player& self);
void PlayerGimmick_Spring(Player& self);
void PlayerGimmick_Ramp(Player& self);
void PlayerGimmick_Orbit(Player& self);
void PlayerGimmick_StickyLaunchPad(Player& self);
void PlayerGimmick_JumpPad_Cling(Player& self);
void EXGimmick_HyperHit(Player& self);

}  // namespace qp
