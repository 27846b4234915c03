// A dash under way: a long first frame, then a speed that drops in steps.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "combat/strike.h"
#include "core/core.h"
#include "gimmicks/launchers/bubble.h"
#include "gimmicks/zones/dash_zone.h"
#include "gimmicks/zones/wind.h"
#include "player/hurtbox.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"

namespace qp {
namespace {

void endDash(Player& self) {
    PlayerDashReset(self);
    self.state = PLAYER_STATE_FREE;
}

void keepMomentum(Player& self) {
    if (self.momentumFrames <= 0) return;
    // Held at 10 or more on each frame of an ordinary dash, so that momentum does not run out in
    // the middle of it.
    atLeast(self.momentumFrames, 10);
    const int way = self.dashDirX != 0 ? sign(self.dashDirX) : self.facingDir;
    // Stored momentum turns to follow the dash: -12 with a runSpeed of 8 becomes 12 in a dash to
    // the right.
    self.storedMomentum = max(abs(self.storedMomentum), self.runSpeed) * way;
}

void spendDash(Player& self) {
    leaveAfterimage(self, tints::cyan, 10);
    if (self.dodgeCD <= 0) playSound(snDashDodge);
    countDown(self.dashes);
    self.dAirBoost = true;
    self.dashSpeed = self.maxDashSpeed;
    screenShake(5, 10, dashAngle(self));
    self.dashCD = self.maxDashCD;
    playSound(snDash);
    playSound(snPunchAbsorbed);
}

void aimVelocity(Player& self, Real speed) {
    self.velX = speed * self.dashDirX;
    self.velY = speed * self.dashDirY;
}

// Two extra moves on the first frame, with a generous hurtbox to catch a dodge.
void lunge(Player& self) {
    // Hits are checked before and after each move, as a step at maxDashSpeed could carry her past
    // something. The masks set here last until oHurtbox::step picks its own.
    for (const Sprite reach : {dashHB_Big, dashHB_Med}) {
        self.grav = 0;
        self.hurtbox->mask = reach;
        PlayerCheckHit(self);
        if (oDashzone* zone = touching<oDashzone>(self)) zone->step();
        aimVelocity(self, self.maxDashSpeed);
        PlayerCollisionMove(self);
        PlayerCheckHit(self);
    }
}

void setSpeed(Player& self) {
    const bool driven = touching<oForceRun>(self);
    if (self.dashFrames == 0) {
        spendDash(self);
        if (!driven) lunge(self);
        self.dashSpeed = 0.85 * self.maxDashSpeed;
        ++self.dashFrames;
    } else if (self.dashSpeed > 0) {
        // The first call leaves dashFrames at 2, so the drops fall on the third call and on every
        // second one after it. With a maxDashSpeed of 20 and a dashDecay of 1.25, the second call
        // moves her at 17 and the third at 13.6.
        if (self.dashFrames >= 3 && self.dashFrames % 2 == 1) self.dashSpeed /= self.dashDecay;
        aimVelocity(self, self.dashSpeed);
        if (driven) self.velX *= 0.67;
    }
    ++self.dashFrames;
    setGrindEntrySpeed(self, driven || touching<oWind>(self), 0.67 * self.walkSpeed);
}

void leaveDashTrail(const Player& self) {
    constexpr ShaderColor green{0.2, 0.75, 0.25, 1};

    const ShaderColor color = self.dashDamage > 0 && !self.dashCounter ? tints::yellow
                              : self.fullRez()                         ? green
                                                                       : tints::blue;
    fx_trail& trail = leaveAfterimage(self, color, self.dashDodge ? 30 : 10, 4);
    if (self.dashDodge) trail.hitstopIgnore = true;
}

// It does no harm, but sweeps light enemies along.
void sweep(Player& self) {
    if (self.dashSpeed <= 0) return;
    self.setDamage = true;
    ProcessAttack(self, self.sprite, self.series && !self.committedDash ? sHitMaskLarge : sHitMaskSmall,
                  {.damage = self.dashDamage});
    PlayerCheckHit(self);
}

bool pressesJump(const Player& self) { return self.key_jump && self.jumps > 0; }

// A dash slantwise into the ground starts afresh along it.
void tryWavedash(Player& self) {
    // Positive y is down. The dash must be no further than dashFrames 10, and the wavedash flag
    // stops a second start.
    if (self.wavedash || !self.onGround || self.dashDirY <= 0 || self.dashDirX == 0 || self.dashFrames > 10) return;
    dustAtFeet(self, sSkidDust, {.scaleX = 1.5 * self.dashDirX});
    self.wavedash = true;
    // Not 0, which would make setSpeed spend another dash and lunge again.
    self.dashFrames = 1;
    self.dashDecay = self.waveDashDecay;
    self.dashSpeed = 0.75 * self.maxDashSpeed;
    self.dashDirY = 0;
    self.queueJump |= pressesJump(self);

    PlayerSlopeChecks(self);
    if (self.slopeAngle < -12) self.accelToRunSpeed = true;
    PlayerCollisionMove(self);
    leaveDashTrail(self);
}

// A low, fast jump. Its speed is that of the dash at the moment of the press.
void dashJump(Player& self) {
    // Everything the jump takes from the dash is read before PlayerDashReset.
    const bool wavedash = self.wavedash, backwards = sign(self.dashDirX) == -self.facingDir;
    const Real cap = self.maxDashSpeed * (self.carriesMomentum() ? 1 : 0.6);
    // With walkSpeed 6, maxDashSpeed 24 and dashSpeed 12, the product is 23.1, the floor 9.6 and
    // the cap 14.4, so she jumps at 14.4, or at 18 from a wavedash. carriesMomentum lifts the cap
    // to 24 and lets the 23.1 through.
    const Real speed = min(cap, max(1.6 * self.walkSpeed, 2.5 * 0.77 * self.dashSpeed)) * (wavedash ? 1.25 : 1);
    const Real velX = speed * self.dashDirX;
    const Real height = self.dashDirY != 0 ? 0.45 : wavedash ? 0.5 : 0.6;

    PlayerDashReset(self);
    self.velX = velX;
    self.grav = self.baseGrav;
    self.gravTimer = wavedash ? 0 : self.gravTimer + 2;
    self.queueJump = true;
    PlayerJumpCheck(self);

    // Scaled after PlayerJumpCheck, so that the cut applies to the jump it has just started.
    self.jumpSpeed *= height;
    if (backwards) {
        self.grav = 0.45 * self.baseGrav;
        self.jumpSpeed /= 2;
    }
    self.state = PLAYER_STATE_FREE;
}

void dashAttack(Player& self) {
    constexpr Real topSpeed = 32.0 / 3;

    PlayerAttackCheck(self);
    if (self.state != PLAYER_STATE_ATTACK) return;
    self.queueAttack = self.queueJump = false;
    if (self.dashSpeed > 0) PlayerDashReset(self);
    // A speed of 20 on one axis drops to about 10.67, so the attack does not carry the full rush
    // of the dash.
    self.velX = clamp(self.velX, -topSpeed, topSpeed);
    self.velY = clamp(self.velY, -topSpeed, topSpeed);
    if (self.velY < 0) self.gravTimer = min(self.gravTimer, 5);
    resetSquashStretch(self);
}

void takeCancels(Player& self) {
    constexpr Real cancelFrame = 4;

    // Presses are stored from the first frame but act only from dashFrames 4. A jump pressed in
    // this very call need not wait.
    self.queueJump |= pressesJump(self);
    self.queueAttack |= self.key_punch || (self.key_heavy && self.dashes <= 0);
    self.queueHeavy |= self.key_heavy && self.dashes > 0;
    if (self.dashFrames < (pressesJump(self) ? 1 : cancelFrame)) return;

    if (!self.onWall && (self.dashDirY == 0 || self.onGround) && self.queueJump && self.jumps > 0) dashJump(self);
    // Runs even after dashJump, so that a queued attack can start out of the jump.
    dashAttack(self);
}

// It hands its speed on to her run.
bool wavedashIsOver(const Player& self) {
    if (!self.onGround) return true;
    // With a walkSpeed of 6 it ends at 9.9 or below. dashCounter lifts this limit, but stored
    // momentum of equal or greater speed still ends it.
    return (!self.dashCounter && self.dashSpeed <= 1.65 * self.walkSpeed) ||
           (self.storedMomentum != 0 && self.dashSpeed <= abs(self.storedMomentum));
}

// Holding its direction cuts the slow tail short.
bool isSpent(const Player& self) {
    // A committed dash without dashDodge is not ended by this test, however slow it gets.
    if (self.dashSpeed <= 1 && (self.dashDodge || !self.committedDash)) return true;
    if (self.dashDirX != 0) return self.dashSpeed <= 0.5 * self.walkSpeed && self.heldX() == sign(self.dashDirX);
    return self.dashDirY > 0 && self.key_down && self.dashSpeed <= 0.67 * self.terminalVel;
}

void hitFloor(Player& self) {
    self.velY = 0;
    // A slantwise dash goes on along the floor; one straight down has nowhere left to go.
    if (self.dashDirX != 0) return;
    endDash(self);
    self.grav = self.baseGrav;
}

void runDash(Player& self, bool inZone) {
    setSpeed(self);
    if (self.dashTrails && self.dashFrames % 2 == 0) leaveDashTrail(self);
    sweep(self);

    // A dash zone decides for itself when to let her go.
    if (!inZone) {
        tryWavedash(self);
        if (!self.committedDash) takeCancels(self);
        // takeCancels may have moved her on to a jump or an attack, and endDash would overwrite
        // that state with PLAYER_STATE_FREE.
        if (self.state == PLAYER_STATE_DASH) {
            if (self.wavedash && wavedashIsOver(self)) return endDash(self);
            if (isSpent(self)) endDash(self);
        }
        if (self.dashDirY > 0 && self.onGround) hitFloor(self);
    }
    PlayerCollisionMove(self);
}

}  // namespace

void PlayerState_Dash(Player& self) {
    self.iFrames = !self.dashVuln;
    self.isJumping = false;
    self.rezFactor = 1;
    // Holds PlayerState_Revive back, its frame count included, for as long as it stays set.
    self.dontReviveYet = true;
    endSkid(self);
    if (self.hyperDash) return EXATK_Dash(self);

    keepMomentum(self);
    const bool inZone = touching<oDashzone>(self);
    if (inZone && !any<fx_bubbleTrail>()) spawn<fx_bubbleTrail>(self.x, self.y, self.depth + 10);
    if (self.dashDamage != 0) self.setDamage = true;
    if (self.dashDirY < 0) {
        self.jumpBuffer = 0;
        self.onGround = false;
    } else if (self.dashDirY > 0) {
        // tryWavedash and hitFloor both rely on onGround, so a downward dash refreshes it first.
        CheckGrounded(self);
    }

    // Without a direction it could not move her, so it ends before setSpeed spends a dash.
    if (self.dashDirX == 0 && self.dashDirY == 0) {
        self.dashSpeed = 0;
        endDash(self);
    } else if (self.homingDash) {
        flyPhantomDash(self);
    } else {
        runDash(self, inZone);
    }
}

}  // namespace qp
