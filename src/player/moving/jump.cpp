/*
 * Carries a jump from the press to the end of its rise. PlayerJumpCheck gathers the requests, lets
 * a drop through a platform use them up first, and otherwise starts a jump through PlayerJump.
 * rise then turns jumpSpeed into velY on each call, including the one that started the jump, and
 * the wall jump is checked last.
 */
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "dialogue/cast/npc.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/perch.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/rails/rail.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"
#include "stage/hub/door.h"
#include "ui/bindings.h"

namespace qp {
namespace {

// A press just before she lands is kept until she has.
void queueLandingJump(Player& self) {
    // She must already be falling faster than three frames of gravity, so a press near the top of
    // a jump is not queued.
    if (!self.key_jump || self.velY <= 3 * self.baseGrav) return;
    if (self.closeToGround) self.queueJump = true;
    if (const oMagPlat* perch = nearest<oMagPlat>(self.x, self.y); perch && gapBetween(self, *perch) < 38.4) {
        self.queueJump = true;
    }
}

bool dropThroughPlatform(Player& self) {
    constexpr Real drop = 5;

    if (!self.onGround || self.state != PLAYER_STATE_FREE || !self.key_down) return false;
    oJumpThru* platform = touching<oJumpThru>(self, self.x, self.y + drop);
    if (!platform || !platform->fallThru) return false;

    PlayerButtonReset(self);
    self.velY = 2;
    self.jumpBuffer = 0;
    // Dropping costs her the first jump, as if she had leapt.
    self.jumps = self.maxJumps - 1;
    // Moved down and the platform made unsolid together, so it does not catch her again.
    self.y += drop;
    self.onGround = false;
    atLeast(self.noControlFrames, 4);
    platform->solid = false;
    platform->timer = 0;
    return true;
}

void answerJumpRequest(Player& self) {
    if (self.jumps <= 0) {
        // With no jumps left the press is kept for WallJumpCheck, which runs later in the same
        // check.
        self.wallJumpBuffer = 7;
        return;
    }
    // The afterimage shows her crouched where she took off.
    if (self.state == PLAYER_STATE_FREE) self.sprite = Pose{player_anim_crouch, player_anim_crouchMAX}.of(self);
    leaveAfterimage(self, tints::leap, 10);
    PlayerJump(self);
}

void rise(Player& self) {
    constexpr Real releasedDecay = Player::jumpDecay - 0.15;

    // First the speed decays to 1, then hang time fills up; the rise ends when both are done.
    const bool rising = self.jumpSpeed > 1 || self.jumpHangtime < self.maxJumpHangtime;
    if (!(self.isJumping || self.forceJump) || !rising) {
        self.jumpSpeed = 0;
        self.isJumping = false;
        return;
    }
    const bool held = self.key_jump_hold || (upMeansJump(self) && !atDoorOrTalker(self));
    self.jumpBuffer = 0;
    // With a decay of 0.9, a speed of 10 becomes 9 while held and 7.5 once released.
    self.jumpSpeed *= held ? self.jumpDecay : releasedDecay;
    self.velY = -self.jumpSpeed;
    // Letting go uses up the hang time twice as fast.
    if (self.jumpSpeed <= 1) self.jumpHangtime += held ? 1 : 2;
}

}  // namespace

bool upMeansJump(const Player& self) { return self.key_up && (bindings().tap_jumpC || bindings().tap_jumpK); }

bool atDoorOrTalker(const Player& self) { return touching<oDoor>(self) || touching<oNPC>(self); }

void PlayerJumpCheck(Player& self) {
    queueLandingJump(self);
    const bool requested = self.key_jump || self.queueJump || self.forceJump;
    if (requested && !dropThroughPlatform(self)) answerJumpRequest(self);
    rise(self);
    WallJumpCheck(self);
}

void PlayerJump(Player& self) {
    endSkid(self);

    self.jumpSpeed = self.maxJumpSpeed;
    // The factors multiply: a later jump with fullRez gets 0.85 * 1.1 = 0.935 of the full speed.
    if (self.jumps < self.maxJumps) self.jumpSpeed *= 0.85;
    if (self.fullRez()) self.jumpSpeed *= 1.1;
    if (PlayerIsGrinding() && checkForAboveRail(self) < 0) self.jumpSpeed *= 0.6;  // a hop, with no rail to jump for

    self.velY = -self.jumpSpeed;
    --self.jumps;
    self.isJumping = true;
    self.key_jump = self.queueJump = false;  // used up, for any later check of this frame
    self.jumpAttackDone = false;
    self.jumpPrep = -1;
    self.jumpBuffer = 0;

    if (!self.onGround) dustAtFeet(self, sPuff, {.scale = 0.5, .rotation = 90});
    restartSound(snJump);

    self.grav = self.baseGrav;
    if (self.state == PLAYER_STATE_FREE) self.gravTimer = 0;
    self.onGround = false;
    startSquashStretch(self, {.x = 0.5,
                              .y = 1.5 * self.jumpSpeed / self.maxJumpSpeed,
                              .anchorY = -1,
                              .overshootAt = 0.25,
                              .overshootX = 1.5,
                              .overshootY = 0.67,
                              .decay = 0.7});
}

}  // namespace qp
