// What the moves are written with. For their .cpp files only.
#pragma once

#include "art/combat/effects.h"
#include "art/fx/common.h"
#include "art/pyxa/moves.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "combat/strike.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "enemies/reactions.h"
#include "gimmicks/gimmick.h"
#include "player/phases.h"
#include "player/player.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/enemies.h"

namespace qp {

// --- Swinging ---

// A move's clip and hit mask, and the larger pair that it uses at full REZ.
struct MoveArt {
    Sprite sprite, mask;
    Sprite spriteMAX, maskMAX;

    Sprite spriteFor(const Player& self) const { return self.fullRez() ? spriteMAX : sprite; }
    Sprite maskFor(const Player& self) const { return self.fullRez() ? maskMAX : mask; }
};

inline void swing(Player& self, const MoveArt& art, const Strike& strike) {
    ProcessAttack(self, art.spriteFor(self), art.maskFor(self), strike);
}

// Shows a clip from its start, as that of the move.
inline void showMoveSprite(Player& self, Sprite sprite) {
    self.sprite = self.attackSprite = sprite;
    self.animFrame = 0;
}

// Keeps a clip that has played out from starting over.
inline void holdLastPose(Player& self) {
    if (animation_end(self)) self.animFrame = self.frameCount() - 2;
}

inline void endWithAnimation(Player& self) {
    if (animation_end(self)) PlayerAttackReset(self);
}

inline bool hasHit(const Player& self) { return !self.enemiesHit.empty(); }
inline bool hasDamaged(const Player& self) { return !self.enemiesDamaged.empty(); }

inline void closeSeries(Player& self) {
    self.series = false;
    self.seriesTimer = 0;
}

// In `forceHSFrames`: the hit works out its own hitstop.
inline constexpr Real computedHitstop = -1;

// --- Steering ---

// Nothing drives her on, so a move may slow her down.
inline bool mayBrake(const Player& self) { return !self.forceRun && !self.carriesMomentum(); }
// The same for moves that even the last trace of momentum carries through.
inline bool isCoasting(const Player& self) { return !self.forceRun && self.momentumFrames <= 0; }
inline bool holdsBack(const Player& self) { return self.heldX() == -self.facingDir; }

// Her side sensors lie 4 px inside her, so it takes one more to reach a wall that she is up against.
inline bool touchesWallAhead(const Player& self) {
    constexpr Real reach = 5;
    return PlayerSensorIsColliding(self, self.facingDir > 0 ? SENSOR_RIGHT : SENSOR_LEFT, reach * self.facingDir, 0);
}
// A knockback that goes the way she is moving, even when that is backwards.
inline Real alongMotion(const Player& self, Real push) {
    return sign(self.velX + self.addlX) == -self.facingDir ? -push : push;
}
// ProcessAttack turns a knockback round when she faces left. This one goes that way on the screen, whichever way she
// faces.
inline Real acrossScreen(const Player& self, Real push) { return push * self.facingDir; }

// As damp, but `rest` itself stops too.
inline void dampThrough(Real& speed, Real factor, Real rest) {
    speed *= factor;
    if (abs(speed) <= rest) speed = 0;
}

// Brakes her above a walk, and twice as hard above a run.
inline void shedExcessSpeed(Player& self) {
    if (abs(self.velX) > self.runSpeed) self.velX *= 0.95;
    if (abs(self.velX) > self.walkSpeed) self.velX *= 0.95;
}

// Suspends gravity for at least so long.
inline void hang(Player& self, Real frames) {
    self.grav = 0;
    atLeast(self.gravTimer, frames);
}

// These return whether exactly one side is held.
inline bool turnToHeld(Player& self) {
    if (self.heldX() != 0) self.face(self.heldX());
    return self.heldX() != 0;
}
// Also flips her, and so her hit mask, in this very frame.
inline bool flipToHeld(Player& self) {
    if (!turnToHeld(self)) return false;
    self.scaleX = abs(self.scaleX) * self.facingDir;
    return true;
}
// Also keeps the side in `zeroHorzDir`, for later in the move.
inline bool aimAtHeld(Player& self) {
    if (!turnToHeld(self)) return false;
    self.zeroHorzDir = self.facingDir;
    return true;
}

// Lets her choose a side during a wind-up, even if her controls have just been wiped.
inline void readInputAfresh(Player& self) {
    self.hasControl = true;
    PlayerInputCheck(self);
}

// --- Perks that take over the jump key in the air ---

inline bool asksForAirPerk(const Player& self) {
    return self.key_jump && !self.key_tapjump && self.hasControl && !self.onGround && !self.onWall && !self.hyperForm();
}

inline void startPerkMove(Player& self, Script<Player> move) {
    if (self.state == PLAYER_STATE_ATTACK) PlayerAttackReset(self);
    clearEnemiesHit(self);
    resetAttackStaling(self);
    self.key_jump = false;
    self.jumpBuffer = 0;
    startMove(self, move);
}

// --- Showing ---

// The afterimages of her moves take a little less of their colour.
inline constexpr Real moveTint = 0.9;

// Two puffs that blow outward from her feet.
inline void raiseDustAround(const Player& self, Sprite dust, Real distance) {
    for (const int side : {-1, 1}) {
        createEffect(self.x + side * distance, self.box().bottom, self.depth - 10, dust, {.scaleX = -side});
    }
}

}  // namespace qp
