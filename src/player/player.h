// Pyxa. The rest of the game steers her by writing her fields, and through the functions below.
#pragma once

#include "core/active.h"
#include "player/input.h"
#include "player/record/combat.h"
#include "player/record/dash.h"
#include "player/record/gimmicks.h"
#include "player/record/health.h"
#include "player/record/look.h"
#include "player/record/movement.h"
#include "player/record/upgrades.h"

namespace qp {

struct oMiniHUD;

// Her whole record, which her doubles in scenes carry too. It lives for one room.
// clang-format off
struct Player : class_active, InputFlags, PlayerLook,
                PlayerFacing, PlayerRunning, PlayerDriven, PlayerContact, PlayerGravity, PlayerJumping, PlayerWalls,
                PlayerHealth, PlayerFallReturn, PlayerDash, PlayerDodge,
                PlayerAttack, PlayerHits, PlayerStaling, PlayerRez, PlayerForms,
                PlayerUpgrades, PlayerPerks, PlayerDownJump,
                PlayerHeld, PlayerCannonFlight, PlayerGrind, PlayerDrill, PlayerJet, PlayerBoard, PlayerPortal,
                PlayerOrbit, PlayerFinale {
    // clang-format on
    PlayerState state = PLAYER_STATE_FREE;
    Real noControlFrames = 12;  // her input is wiped for this long
    int frames = 0;             // the game's clock, for whatever she does every so often

    bool atGoal = false, atReactorGoal = false;
    bool cutscene = false;  // she cannot fall to her death, burst or revive
    bool skipStepChecks = false;
    bool debugGodMode = false, debugCamHoming = false;
    Ref<oMiniHUD> miniHUD;

    Player();
    void create() override;
    void cleanUp() override;

    // Turns her both as she is drawn and as she acts.
    void face(int direction) { facingDir = horzDir = direction; }
};

// The one who is played.
struct oPlayer : Player {
    void create() override;
    void roomStart() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// Where she must exist. Where she may not (she is destroyed when she dies), use `first<oPlayer>()`.
inline oPlayer& player() { return the<oPlayer>(); }

// Raises a counter to a floor, keeping more if it has more: `atLeast(self.recoveryFrames, 15)`.
inline void atLeast(Real& value, Real floor) { value = max(value, floor); }

// --- These act on the player, if there is one ---

// Heals her. Even at full health it gives a moment of safety.
void PlayerRestoreHP(Real amount);
// Gives dashes back, unless something forbids it.
void PlayerRestoreDashes(Real count);
// Refills the combo window and the time left at full REZ.
void PlayerResetComboTime();
// Call it on every frame that she is in a pit: the first call hurts her, a later one carries her back.
void PlayerFellOffstage();
// Marks an enemy for the phantom dash.
void phantomDashTarget(class_attackable& target);

// --- Moving ---

// Her whole frame.
void PlayerStep(Player& self);
// Running, jumping and falling.
void PlayerState_Free(Player& self);
// The hyper form's flight.
void PlayerState_FreeHyper(Player& self);
// Stores her speed as momentum for that many frames, if it is high enough.
void PlayerCheckSetMomentum(Player& self, Real frames);
// Starts a jump if one is asked for and allowed, carries on a rising one, and looks for a wall to cling to.
void PlayerJumpCheck(Player& self);
// Starts a jump, allowed or not.
void PlayerJump(Player& self);
// Feels for a wall and a ceiling; if `backwards`, for a wall behind her.
void PlayerOnWallCeilCheck(Player& self, bool backwards = false);
// Clings to the wall she has met, if she may.
void WallJumpCheck(Player& self);
// Applies the wind zone she is in.
void PlayerWindCheck(Player& self);
// Starts a grind if she stands on a rail.
void PlayerRailCheck(Player& self);

// --- Dashing ---

// Starts a dash if the button was tapped and she may.
void PlayerDashCheck(Player& self);
// One frame of a dash. For a scripted one, set the state and the direction and call this once.
void PlayerState_Dash(Player& self);
// One frame of a hyper dash, which is also the move that its hits belong to.
void EXATK_Dash(Player& self);
// The one way to end a dash. The caller picks the next state.
void PlayerDashReset(Player& self);

// --- Being hurt ---

// Tests her hurtbox: a contact opens a dodge, hurts her or passes by.
void PlayerCheckHit(Player& self);
// Applies a hit, and then each frame of the knockback.
void PlayerState_Hit(Player& self, Real damage, Real knockbackX, Real knockbackY, Ref<> attacker);
// Starts her revive if she has one. If not, destroys her and leaves a body.
void PlayerState_Dead(Player& self, Ref<> killer);

// --- Against the level ---

// Moves her by one frame of speed and push, with gravity, slopes, steps and walls.
void PlayerCollisionMove(Player& self);
// Measures the floor or the ceiling, lays out the sensors, and pushes her out of anything she is stuck in.
void PlayerAdjustColSensors(Player& self);
// Measure `slopeAngle` and `ceilAngle`.
void PlayerSlopeChecks(Player& self);
void PlayerCeilChecks(Player& self);
// Whether the point that far from a sensor is solid.
bool PlayerSensorIsColliding(const Player& self, Sensor sensor, Real dx, Real dy);
// The instance of a kind at that point, or null.
template <class T>
Member<T>* PlayerSensorInstancePlace(const Player& self, Sensor sensor, Real dx, Real dy) {
    return touching<T>(Probe::point(self.sensorCoords[sensor].x + dx, self.sensorCoords[sensor].y + dy));
}
// Whether at least that many sensors touch the kind, or without a kind anything solid.
bool PlayerSensorInstanceMeetingNumber(const Player& self, int count, Kind kind = {});

// --- Showing ---

// Picks her sprite.
void PlayerAnims(Player& self);
void drawPlayer(Player& self);

}  // namespace qp
