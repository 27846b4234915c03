// What the rides are written with: rails, launchers, the board and the jet. For their .cpp files only.
#pragma once

#include "art/fx/common.h"
#include "art/gimmicks/flight.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "combat/move_kit.h"
#include "combat/strike.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/heading.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"

namespace qp {

// --- Showing her ---

inline constexpr Pose launchPose{player_anim_gimmick, player_anim_gimmickMAX, player_anim_gimmickEX};  // a somersault
inline constexpr Pose ballPose{player_anim_jump_spin, player_anim_jumpMAX, player_anim_jump_spinEX};
inline constexpr Pose perchPose{player_anim_crouch, player_anim_crouchMAX, player_anim_crouchEX};

inline void launchBurst(const Instance& self, Real x, Real y, Real scale, Real angle) {
    createEffect(x, y, self.depth - 10, sLaunchBurst, {.scale = scale, .rotation = angle});
}

// --- Steering her ---

inline Real toSoles(const Player& self) { return self.box().bottom - self.y; }

// These two leave her as she is for a direction of 0.
inline void faceAlong(Player& self, Real direction) {
    if (direction != 0) self.face(sign(direction));
}
// Also turns the board or the grind.
inline void headAlong(Player& self, Real direction) {
    if (direction != 0) self.face(self.zeroHorzDir = sign(direction));
}

// Her own speed and the push, and nothing else: PlayerFreeze also stops gravity and the speeds of rides.
inline void stopDead(Player& self) { self.velX = self.velY = self.addlX = self.addlY = 0; }

// The moment of float with which she leaves a level edge.
inline void hangBriefly(Player& self) {
    self.velY = -self.baseGrav;
    self.grav = 0;
    self.gravTimer = 7;
}

// Momentum that she came in with lasts through the ride. True if she has any.
inline bool keepMomentumAlive(Player& self) {
    if (self.momentumFrames > 0) atLeast(self.momentumFrames, 5);
    return self.momentumFrames > 0;
}

// A flight does not cost her the combo.
inline void holdCombo(Player& self) {
    self.comboTimer = self.maxComboTime;
    self.rezMaxedTimeDecay = 0;
}

inline void spendAllDashes(Player& self) {
    self.dashes = 0;
    self.dashCD = self.maxDashCD;
}

// For a ride whose holder is gone.
inline void letGo(Player& self) {
    self.opacity = 1;
    self.ignoreSensors = false;
    endGimmick(self);
}

}  // namespace qp
