// How Soma gets about between attacks: a run that settles between 7 and 11.9 px a frame, an overshoot and a braking
// turn, and a boost at 21 from a standstill.
#include "art/fx/common.h"
#include "art/rivals/soma/soma.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "player/terrain.h"
#include "rivals/soma/soma.h"
#include "sound/common.h"

namespace qp {
namespace {

// False while she stands still, so callers test for zero speed separately.
bool movesAway(const oSoma& self) { return self.velX != 0 && sign(self.velX) != sign(self.playerX - self.x); }

void runAtPlayer(oSoma& self) {
    constexpr Real quickenBelow = 0.85, quickening = 1.15;
    if (abs(self.velX) < quickenBelow * self.walkSpeed) {
        // Multiplying cannot start her from rest: zero stays zero, which is why a standstill leads
        // to a boost instead.
        self.velX *= quickening;
        self.runningSprite = sSoma_run;
    }
    // Refilled on every step towards the player, so the countdown in turnAbout measures only the
    // time since she passed them.
    self.turnaroundTime = self.maxTurnTime;
}

// Past the player she runs on for a moment, then turns and brakes; once still, she boosts off again.
void turnAbout(oSoma& self) {
    constexpr Real turnRange = 128, braking = 0.925, stopAt = 0.25;
    --self.turnaroundTime;
    if (self.turnaroundTime <= 0 && abs(self.playerX - self.x) >= turnRange && movesAway(self)) {
        facePlayer(self);
        self.velX *= braking;
        // Braking by 0.925 never reaches zero by itself, so a small speed is cut off. From 7 px a
        // frame this takes 43 steps, if the player stays at least 128 px behind.
        if (abs(self.velX) <= stopAt) {
            self.velX = 0;
            // Holds the attack back for at least 5 while bringing the action down to at most 5, so
            // that the boost is not kept waiting.
            atLeast(self.attackCD, 5);
            self.actionCD = min(self.actionCD, 5);
        }
        if (movesAway(self)) self.runningSprite = sSoma_runB;
    }
    if (self.velX == 0 && self.actionCD <= 1) {
        self.state = ENEMY_STATE_ACTION;
        self.actionCD = 0;
        self.actionScript = SOM_ACT_Boost;
        // The boost launches only when actionFrames is 0, so it is cleared before the direct call.
        self.actionFrames = 0;
        SOM_ACT_Boost(self);
    }
}

bool boostMeetsWall(const oSoma& self) {
    constexpr Real lookAhead = 64;
    // At an arena edge this is true whichever way she faces; the turn to the middle then leaves an
    // inward facing as it is.
    return self.x <= self.arenaLeft || self.x >= self.arenaRight ||
           CollisionCheck(self, self.x + lookAhead * self.facingDir, self.y);
}

}  // namespace

void SOM_ACT_Move(oSoma& self) {
    constexpr Real trailFrames = 3, cruise = 0.5, drag = 0.985;
    if (!self.onGround) {
        self.grav = self.baseGrav;
        // Guarantees a downward speed, so that she comes down before any running logic applies.
        atLeast(self.velY, 1);
        CheckGrounded(self);
        return;
    }
    if (toInt(self.frames) % 2 == 0) leaveAfterimage(self, oSoma::trailTint, trailFrames);
    // Drag stops at half of walkSpeed: with 14, a boost of 21 decays towards 7 and no further.
    if (abs(self.velX) > cruise * self.walkSpeed) self.velX *= drag;

    self.velX != 0 && !movesAway(self) ? runAtPlayer(self) : turnAbout(self);
    if (self.state != ENEMY_STATE_FREE) return;
    self.sprite = self.runningSprite;
    atLeast(self.animFrame, 2);
}

void SOM_ACT_Boost(oSoma& self) {
    constexpr Real trailFrames = 5, boost = 1.5, dustBehind = 32;
    self.turnaroundTime = self.maxTurnTime;
    if (self.actionFrames == 0 && self.onGround) {
        leaveAfterimage(self, oSoma::trailTint, trailFrames);
        playSound(snBoost);
        facePlayer(self);
        if (boostMeetsWall(self)) {
            // Exactly at the middle the sign is 0, and she keeps her facing; a facing of 0 would
            // make the launch speed below zero as well.
            if (const int middle = sign(self.arenaMidX - self.x)) self.facingDir = middle;
        }
        self.actionSprite = sSoma_run;
        showActionSprite(self, sSoma_dashF);
        createEffect(self.x, self.y, self.depth - 1, sBoostBurst, {.scaleX = self.facingDir, .scaleY = 2});
        createEffect(self.x - dustBehind * self.facingDir, self.box().bottom, self.depth - 1, sDust,
                     {.scaleX = self.facingDir});
        self.velX = boost * self.walkSpeed * self.facingDir;
    }
    // Reached on every call, even when she is airborne and no launch happened, so the cooldown is
    // spent either way.
    self.state = ENEMY_STATE_FREE;
    self.actionCD = self.maxActionCD;
}

void SOM_ACT_Invisible(oSoma& self) {
    if (self.phase != BOSS_PHASE_ONE) return;
    // Naming itself as the script and refilling both cooldowns keeps her waiting here through
    // phase one. In a later phase the function returns at once and undoes none of these settings.
    self.actionScript = SOM_ACT_Invisible;
    self.state = ENEMY_STATE_ACTION;
    self.intangible = true;
    atLeast(self.iFrames, 20);
    self.ultimateIntangible = true;
    self.showFlashing = false;
    self.bossBarHold = true;  // her bar waits with her, in an arena that is not yet hers
    self.attackCD = self.maxAttackCD;
    self.actionCD = self.maxActionCD;
}

}  // namespace qp
