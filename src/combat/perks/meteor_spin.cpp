// The meteor spin: a short charge, and then a ball that rolls, dives, bursts and bounces until it runs out of speed.
#include "combat/move_kit.h"
#include "core/camera/triggers.h"
#include "gimmicks/platforms/jump_thru.h"

namespace qp {
namespace {

constexpr Real launchSpeed = 32;

// --- Charging ---

void curlUp(Player& self) {
    self.downJumpXDir = self.facingDir;
    playSoundIfIdle(snMeteorSpinLoop, {.loop = true});
    self.downJumpSpeed = self.downJumpMaxSpeed;
    self.sprite = self.fullRez() ? sMeteorChargeMAX : sMeteorCharge;
    self.downJumpCharge = self.downJumpBounceCD = 0;
    self.addlY = self.grav = 0;
    self.velY *= 0.25;
}

bool isCharged(const Player& self) { return self.downJumpCharge >= self.downJumpMaxCharge; }

void rev(Player& self) {
    raiseDustAround(self, isCharged(self) ? sDustMAX : sDust, 64);
    if (!isCharged(self)) self.downJumpCharge += self.fullRez() ? 2 : 1;
}

void launch(Player& self) {
    startMove(self, SPATK_MeteorSpin);
    self.downJumpSpeed = self.downJumpMaxSpeed;
    // In the air the launch is a dive, straight down at 32 with no sideways speed. On the ground
    // it is a roll at 32 the way she faces.
    self.downJumpFall = !self.onGround;
    self.velX = self.onGround ? launchSpeed * self.facingDir : 0;
    self.velY = self.onGround ? 0 : launchSpeed;

    playSound(snWooshBreak);
    createEffect(self.x, self.y, self.depth + 10, sSpeedRing, {.scale = 3, .rotation = 90});
    screenShake(10, 20, 90);
    SPATK_MeteorSpin(self);
}

void release(Player& self, bool dashing) {
    if (dashing) {
        PlayerDashCheck(self);
        // PlayerDashCheck may not start a dash. The charge then goes on, with its sound and count
        // untouched.
        if (self.state != PLAYER_STATE_DASH) return;
    } else if (isCharged(self)) {
        launch(self);
    } else {
        PlayerAttackReset(self);
    }
    stopSound(snMeteorSpinLoop);
    // Cleared last, because isCharged reads it above to choose between a launch and a plain reset.
    self.downJumpCharge = 0;
}

// Starting from frame 0 runs curlUp again, with its sound and speed changes. Starting from 3 skips
// that, and the charge is full within this same call.
void chargeAgain(Player& self, int fromFrame) {
    self.attackScript = SPATK_MeteorSpinCharge;
    self.elapsedATKFrames = fromFrame;
    SPATK_MeteorSpinCharge(self);
}

// --- Spinning ---

Real topSpeed(const Player& self) { return self.downJumpMaxSpeed + (self.fullRez() ? 3 : 1); }
// On the ground, a roll this slow is over.
Real cancelSpeed(const Player& self) { return self.momentumFrames > 0 ? self.runSpeed : self.walkSpeed; }

void steerRoll(Player& self) {
    if (turnToHeld(self)) self.downJumpXDir = self.facingDir;
}

void regainSpeed(Player& self) {
    steerRoll(self);
    atLeast(self.downJumpSpeed, topSpeed(self));
}

void dustBehind(const Player& self) {
    createEffect(self.x, self.box().bottom, self.depth - 10, sSlideDust, {.scaleX = self.downJumpXDir});
}

void flyAlongBurst(Player& self) {
    const Real speed = self.downJumpMaxSpeed + 2;
    // Each axis gets the whole speed. With a downJumpMaxSpeed of 30, a burst to the side moves at
    // 32, and a diagonal one at 32 on both axes.
    self.velX = speed * self.downJumpDDX;
    self.velY = speed * self.downJumpDDY;
}

void startBurst(Player& self) {
    clearEnemiesHit(self);
    self.key_dash_tap = false;
    --self.dashes;
    self.dashCD = self.maxDashCD;
    self.downJumpDash = true;
    self.downJumpDashFrames = self.downJumpMaxDashFrames;
    self.downJumpSpeed = self.downJumpMaxSpeed;
    self.grav = 0;

    steerRoll(self);
    self.downJumpDDY = self.heldY();
    // With nothing held the burst goes the way she faces. With only up held it is (0, -1),
    // straight up.
    self.downJumpDDX = self.heldX() == 0 && self.heldY() == 0 ? self.facingDir : self.heldX();
    // A burst straight down is also a dive, so landing and bouncing off a target are handled by
    // dive even while the burst lasts.
    self.downJumpFall = self.downJumpDDX == 0 && self.downJumpDDY > 0;
    flyAlongBurst(self);
    PlayerCollisionMove(self);

    screenShake(20, 20, 0);
    playSound(snWoosh);
    createEffect(self.x, self.y, self.depth + 10, sBoostBurst,
                 {.rotation = directionOf(self.downJumpDDX, self.downJumpDDY)});
}

// Called by ram on each frame of the burst, so nothing can slow it midway, and the roll that
// follows starts from downJumpMaxSpeed.
void holdBurst(Player& self) {
    self.iFrames = true;
    atLeast(self.recoveryFrames, 15);
    self.downJumpHoldTimer = 4;
    self.downJumpSpeed = self.downJumpMaxSpeed;
    flyAlongBurst(self);
}

// The camera looks ahead of the roll, except where a room has aimed it itself.
void leadCamera(const Player& self) {
    constexpr Real lead = 128;

    const bool aimed =
        touching<class_camFocus>(self) && !touching<trigCameraUnfocus>(self) && !touching<trigCameraFocusH>(self);
    if (self.velX == 0 || aimed) return;
    // At half of downJumpMaxSpeed and a zoom of 1 the offset is 64. From the full speed on it
    // stays at 128.
    const Real share = min(1, abs(self.velX) / self.downJumpMaxSpeed);
    camera().tempOffsetX = lead / camera().currentZoom * share * self.downJumpXDir;
}

bool tryAttackOut(Player& self) {
    if (self.downJumpDash || self.elapsedATKFrames < 12 || !(self.key_punch || self.key_heavy)) return false;
    // Her exit speed is capped at cancelSpeed, so an attack does not inherit the full roll. The
    // spin ends here whether or not PlayerAttackCheck starts a move.
    self.velX = min(cancelSpeed(self), self.downJumpSpeed) * self.facingDir;
    PlayerAttackReset(self);
    PlayerAttackCheck(self);
    return true;
}

void ram(Player& self, Sprite ball) {
    const bool fullRez = self.fullRez();
    Strike strike{.damage = fullRez ? 10 : 7, .knockbackX = abs(self.velX), .breakDamage = fullRez ? 80 : 60};
    // A dive gives 2, or 2 * 1.5 = 3 at full rez, and a burst raises that to 4.5. A plain roll
    // gives 0.5.
    Real fallShare = (self.downJumpFall ? 2 : 0.5) * (fullRez ? 1.5 : 1);
    if (self.downJumpDash) {
        // This rewrites velY, so it has to come before knockbackY is worked out from it below.
        holdBurst(self);
        strike.damage *= 1.5;
        strike.breakDamage *= 2;
        fallShare *= 1.5;
    }
    // Negative is up: a level roll on the ground throws targets at -12, or at -12 * 1.65 = -19.8
    // at full rez.
    const Real lift = self.onGround ? 12 * (fullRez ? 1.65 : 1) : 0;
    strike.knockbackY = self.velY * fallShare - lift;

    self.attackSound = snPunchBreak;
    self.breakAttack = true;
    self.forceHSFrames = 5;
    ProcessAttack(self, ball, sMeteorSpinMask, strike);
    self.breakAttack = false;
    self.forceHSFrames = computedHitstop;
}

void bounceOffWall(Player& self) {
    if (self.downJumpFall || self.atCeil || !touchesWallAhead(self)) return;

    playSound(snSpinImpact, {.gain = 0.3, .pitch = 1.75});
    clearEnemiesHit(self);
    self.downJumpXDir = -self.downJumpXDir;
    // The burst direction turns round as well, or holdBurst would drive her back into the wall on
    // the next frame.
    self.downJumpDDX = -self.downJumpDDX;
    self.face(self.downJumpXDir);
    self.attackHitThisFrame = false;
    if (self.forceRun) atLeast(self.windIgnoreFrames, 10);
    if (self.key_up) self.velY = -launchSpeed;
}

// Returns whether she is still spinning.
bool dive(Player& self) {
    if (self.onGround) {
        self.downJumpFall = false;
        // Read before PlayerButtonReset, so that the reset cannot change which landing this was
        // when the sound is chosen.
        const bool staysDown = self.key_down;
        if (self.heldX() != 0) {
            regainSpeed(self);
            // SPATK_MeteorSpin counts this down before keepRolling tests it, so the 2 is still 1
            // there, and the landing gets its speed and dust.
            self.downJumpBounceCD = 2;
            dustBehind(self);
            PlayerButtonReset(self);
        } else if (staysDown) {
            chargeAgain(self, 3);
            return false;
        }
        if (!staysDown) playSound(snSpinLaunch);
    }
    if (self.attackHitThisFrame && self.downJumpFallBounces > 0) {
        --self.downJumpFallBounces;
        self.downJumpFall = false;
        self.velY = -launchSpeed;
    }
    return true;
}

// Returns whether she is still spinning.
bool roll(Player& self) {
    // Restocked on each rolling frame, so a dive begun from a roll has one bounce off a target in
    // hand.
    self.downJumpFallBounces = 1;
    if (self.heldX() != -self.downJumpXDir) {
        self.downJumpHoldTimer = 4;
    } else if (--self.downJumpHoldTimer <= 0) {
        self.downJumpSpeed *= 0.9;
    }
    if (!self.onGround || !self.key_down || !self.key_jump || self.downJumpSpeed > cancelSpeed(self)) return true;
    chargeAgain(self, 0);
    return false;
}

void hop(Player& self, Real speed) {
    self.velY = speed;
    // keepRolling also accepts a jump from the air while this buffer lasts, so leaving it would
    // allow a second hop.
    self.jumpBuffer = 0;
    playSound(snJump);
    regainSpeed(self);
}

bool dropThroughPlatform(Player& self) {
    constexpr Real probeDepth = 5, dropSpeed = 10;

    oJumpThru* platform = touching<oJumpThru>(self, self.x, self.y + probeDepth);
    if (!platform || !platform->fallThru) return false;
    platform->solid = false;
    platform->timer = 0;
    hop(self, dropSpeed);
    return true;
}

void skidToStop(Player& self) {
    self.velX = 0;
    playSound(snBoost);
    raiseDustAround(self, sDustMAX, 16);
    PlayerAttackReset(self);
}

void keepRolling(Player& self) {
    constexpr Real stallSpeed = 2, fastestRiseOut = 10;

    if (self.key_jump && (self.onGround || self.jumpBuffer > 0)) {
        if (!self.key_down) {
            hop(self, -launchSpeed);
        } else if (!dropThroughPlatform(self) && self.onGround) {
            // Reached when down and jump are pressed on ground that cannot be dropped through. At
            // or below cancelSpeed, roll has already taken the same keys for a new charge.
            return skidToStop(self);
        }
    }
    if (self.onGround && self.downJumpBounceCD > 0 && !self.downJumpFall) {
        dustBehind(self);
        regainSpeed(self);
    }
    if (self.downJumpSpeed <= (self.onGround ? cancelSpeed(self) : stallSpeed)) {
        // There is no return here: velX is still set below, so she leaves the move with the speed
        // she has left. Her rise is capped, so a velY of -32 becomes -10.
        PlayerAttackReset(self);
        atLeast(self.velY, -fastestRiseOut);
    }
    self.velX = self.downJumpFall ? 0 : self.downJumpSpeed * self.downJumpXDir;
    if (self.downJumpFall) self.velY = topSpeed(self);
}

}  // namespace

bool DownJumpCheck(Player& self) {
    if (!self.downJumpUnlock || !asksForAirPerk(self) || !self.key_down) return false;
    startPerkMove(self, SPATK_MeteorSpinCharge);
    SPATK_MeteorSpinCharge(self);
    self.elapsedATKFrames = 1;  // or a quick release would meet frame 0 again, and an empty charge
    return true;
}

// It is fully charged from its second frame on: the revving is for show.
void SPATK_MeteorSpinCharge(Player& self) {
    // This comes before curlUp, which puts the charge back to 0 on frame 0. The full charge
    // therefore first stands on the frame after.
    atLeast(self.downJumpCharge, self.downJumpMaxCharge);
    self.cancelOverride = true;
    if (self.elapsedATKFrames == 0) curlUp(self);

    dampThrough(self.velX, 0.8, 1);
    dampThrough(self.velY, 0.8, 1);
    atLeast(self.gravTimer, 2);
    if (turnToHeld(self)) self.downJumpXDir = self.facingDir;
    if (self.elapsedATKFrames % 6 == 0 || self.key_jump) rev(self);
    if (isCharged(self)) self.sprite = self.fullRez() ? sMeteorSpin_fullMAX : sMeteorSpin_full;

    const bool dashing = self.key_dash_tap && self.dashes > 0;
    if (dashing || !self.key_down) release(self, dashing);
}
NAME_SCRIPT(SPATK_MeteorSpinCharge);

void SPATK_MeteorSpin(Player& self) {
    stopSound(snMeteorSpinLoop);
    self.aerial = false;
    if (cutsceneIsActive()) return PlayerAttackReset(self);

    self.cancelOverride = false;
    closeSeries(self);
    self.sprite = self.fullRez() ? sMeteorSpinMAX : sMeteorSpin;
    self.downJumpGimmickPersist = true;

    // The burst starts before anything else reads downJumpDash, so gravity, tryAttackOut and ram
    // all treat this frame as part of it.
    if (self.key_dash_tap && self.dashes > 0 && !self.downJumpDash) startBurst(self);
    leadCamera(self);
    self.grav = self.downJumpDash ? 0 : self.baseGrav;
    if (tryAttackOut(self)) return;
    if (self.frames % 2 == 0) leaveAfterimage(self, tints::green, 10, moveTint);

    // The strike comes before the dive, which looks at attackHitThisFrame to decide on a bounce.
    ram(self, self.sprite);
    bounceOffWall(self);

    // Kept from before the countdown, so the frame that ends the burst still skips roll and
    // keepRolling. As the count must fall below 0, a downJumpMaxDashFrames of 10 gives 11 frames.
    const bool bursting = self.downJumpDash;
    if (bursting && --self.downJumpDashFrames < 0) self.downJumpDash = false;
    if (!bursting && !self.onGround && self.key_down && self.key_jump) self.downJumpFall = true;
    // Not an either-or: a dive that lands or bounces clears downJumpFall, and roll then runs in
    // the same frame.
    if (self.downJumpFall && !dive(self)) return;
    if (!self.downJumpFall && !bursting && !roll(self)) return;

    countDown(self.downJumpBounceCD);
    if (!self.onGround) self.jumpBuffer = max(self.jumpBuffer - 2, 0);
    if (self.downJumpSpeed != 0 && !bursting) keepRolling(self);
    self.invFlash = true;
}
NAME_SCRIPT(SPATK_MeteorSpin);

void SPATK_MeteorDownJump(Player& self) {
    constexpr int lastStrikeFrame = 5;

    self.velX = 0;
    // Set before ram, which works out the vertical knockback from it. A hit then replaces it with
    // the upward bounce.
    self.velY = topSpeed(self);
    if (self.elapsedATKFrames <= lastStrikeFrame) ram(self, sMeteorSpin);
    if (self.attackHitThisFrame) self.velY = -launchSpeed;
    if (self.attackHitThisFrame || self.onGround) PlayerAttackReset(self);
}
NAME_SCRIPT(SPATK_MeteorDownJump);

bool PlayerIsMeteorSpinning() {
    const oPlayer* self = first<oPlayer>();
    return self && self->state == PLAYER_STATE_ATTACK &&
           (self->attackScript == SPATK_MeteorSpin || self->attackScript == SPATK_MeteorSpinCharge ||
            self->attackScript == SPATK_MeteorDownJump);
}

}  // namespace qp
