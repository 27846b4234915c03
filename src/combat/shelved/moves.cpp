/*
 * Holds per-frame scripts for a set of player attacks, most of which steer by elapsedATKFrames:
 * wind up, release on a fixed frame, then strike until the animation ends. Blows go through hit,
 * which picks the sound and passes the strike to ProcessAttack. During a wind-up, feelForTargets
 * strikes and then forgets whom it touched, so the real blow can land on them. The side breaks
 * share their wind-up and ending, and the two dives are one routine driven by different numbers.
 */
#include "combat/shelved/moves.h"

#include "combat/move_kit.h"
#include "combat/shelved/overlays.h"

namespace qp {
namespace {

// The sound is chosen anew for each strike, so one without damage stays silent and does not
// inherit the last one's sound.
void hit(Player& self, Sprite sprite, Sprite mask, const Strike& strike) {
    self.attackSound = strike.damage > 0 ? snPunchBreak : Sound{};
    ProcessAttack(self, sprite, mask, strike);
}

void feelForTargets(Player& self, Sprite sprite, Sprite mask, const Strike& push = {}) {
    hit(self, sprite, mask, push);
    clearEnemiesHit(self);
}

// Runs on each frame before the release, so speed drains fast: a velX of 16 goes to 8, then 4. She
// can be turned by `zeroHorzDir` alone, which also sets the way of the rush.
void windUpSideBreak(Player& self) {
    self.grav = 0;
    self.velY *= 0.33;
    self.velX *= 0.5;
    if (self.zeroHorzDir != 0) self.face(self.zeroHorzDir);
    feelForTargets(self, sBreakPunch, sBreakPunchMask);
}

// Does nothing until the animation is over, then leaves her the given share of her speed.
void endSideBreak(Player& self, Real keptSpeed) {
    if (!animation_end(self)) return;
    self.velX *= keptSpeed;
    PlayerAttackReset(self);
}

// The numbers that set one dive apart from another. Growth multiplies the speed on each frame up
// to its limit, and the shares turn her speed into knockback.
struct Dive {
    Real leapSpeed, leapDecay;
    Real limitX, limitY, growthX, growthY;
    Real windUpPerFrame, windUpLift;  // the longer the dive, the less its landing throws targets up
    Real damage, shareX, shareY, landingBreak;
    Real shake;
};

void leapBeforeDive(Player& self, const Dive& dive) {
    // Frames 1 to 9 hang in the air and pull targets in. The leap itself is over within frame 0.
    if (self.elapsedATKFrames > 0) {
        self.hbType = HB_TYPE_PULL;
        feelForTargets(self, sSpike, sHitMaskLarge);
        self.velY *= 0.8;
        return;
    }
    feelForTargets(self, sSpike, sHitMaskLarge, {.knockbackX = abs(self.velX) * 0.8, .knockbackY = self.velY * 0.8});
    self.velY = -dive.leapSpeed;
    // Ten moves in a single frame, each slower than the last. From 30 with a decay of 0.8 the
    // speeds add up to about 134, from 48 with 0.67 to about 143. Moving in strides lets collision
    // be checked along the way.
    for (int stride = 0; stride < 10; ++stride) {
        PlayerCollisionMove(self);
        self.velY *= dive.leapDecay;
    }
    self.velX = self.velY = 0;
}

void plunge(Player& self, const Dive& dive) {
    // The floor of 1 gets the growth going after the leap has zeroed both speeds: at 1.2 the fall
    // starts with 1.2, then 1.44. A `zeroHorzDir` of 0 makes the dive go straight down.
    self.velX = min(max(abs(self.velX), 1) * dive.growthX, dive.limitX) * self.zeroHorzDir;
    self.velY = min(max(self.velY, 1) * dive.growthY, dive.limitY);
    self.windup += dive.windUpPerFrame;
    // Loops the falling images and lets each loop strike the same targets again. The loop turns
    // back before image 7, which crash relies on to know its first frame.
    if (self.animFrame >= 6.8) {
        self.animFrame = 3;
        clearEnemiesHit(self);
    }
    hit(self, sSpike, sSpikeMask, {dive.damage, abs(self.velX) * dive.shareX, self.velY * dive.shareY});
    // Ends a dive that finds no ground in time.
    if (++self.downBreakTimer >= self.maxDownBreakTimer) PlayerAttackReset(self);
}

void crash(Player& self, const Dive& dive) {
    constexpr int landingImage = 7, landingFrame = 35;

    // True only on the first frame of the landing, since the image is then set to 7. Shake and
    // sound therefore come once, and she is moved down up to 5 pixels to meet the floor.
    if (self.animFrame < landingImage) {
        screenShake(dive.shake, 5, 90);
        playSound(snBoom);
        self.animFrame = landingImage;
        self.elapsedATKFrames = landingFrame;
        for (int gap = 0; gap < 5 && !CollisionCheck(self, self.x, self.y + 1); ++gap) ++self.y;
    }
    // Negative is up. With velY 27, shareY 0.67, a windup of 20 and windUpLift 0.5 this is -18.09
    // + 10 = -8.09; a windup of 40 would give +1.91 and press targets down.
    const Real lift = -abs(self.velY * dive.shareY) + floor(self.windup * dive.windUpLift);
    hit(self, sSpike, sSpikeMask, {dive.damage, abs(self.velX) * dive.shareX, lift, dive.landingBreak});
    endWithAnimation(self);
}

void leapAndDive(Player& self, const Dive& dive) {
    self.breakAttack = true;
    if (self.elapsedATKFrames < 10) return leapBeforeDive(self, dive);
    self.onGround ? crash(self, dive) : plunge(self, dive);
}

// Returns whether there is one near enough to fly at.
bool flyAtNearestEnemy(Player& self) {
    constexpr Real lookAhead = 64, reach = 224;

    // The search is centred ahead of her to favour what she faces, but the reach is measured from
    // her own position. Only that one enemy is considered: if it is unfit, no other is tried.
    const class_enemy* target = nearest<class_enemy>(self.x + lookAhead * self.facingDir, self.y);
    if (!target || target->maxHP < 5 || distanceBetween(self, *target) > reach) return false;
    if (target->state == ENEMY_STATE_INVINCIBLE || target->state == ENEMY_STATE_INTANGIBLE) return false;

    // A fifth of the gap per frame, so she slows as she closes in: 100 pixels away gives a speed
    // of 20.
    self.velX = (target->x - self.x) / 5;
    self.velY = (target->y - self.y) / 5;
    PlayerCollisionMove(self);
    createTrail(self, shaders::none, 10);
    return true;
}

}  // namespace

void ATK_jab_3(Player& self) {
    // Read before the list is cleared, so it tells of earlier strikes, not of the one below.
    // Clearing on each frame lets the jab strike again and again.
    const bool connected = hasDamaged(self);
    clearEnemiesHit(self);
    hit(self, sJab1, sJab1Mask, {.knockbackX = -1, .breakDamage = 4});
    self.velX *= hasHit(self) ? 0.5 * 0.75 : 0.5;
    if (self.elapsedATKFrames < 6 || !self.key_punch || !connected) return endWithAnimation(self);

    // From frame 6 a connected jab flows on while punch is pressed: into the endless jab, or into
    // the up or down attack if one is held.
    const int aim = self.heldY();
    CancelAttack(self);
    if (aim == 0) {
        self.attackStage = 3;
    } else {
        self.attackDirection = aim < 0 ? ATTACK_DIR_UP : ATTACK_DIR_DOWN;
    }
    self.attackScript = aim == 0 ? ATK_jab_inf2 : aim < 0 ? ATK_up : ATK_down;
}
NAME_SCRIPT(ATK_jab_3);

void ATK_up_new(Player& self) {
    constexpr int leapFrame = 10;

    self.onGround = true;
    self.aerial = false;
    self.grav = self.baseGrav;
    if (self.elapsedATKFrames == 0) self.zeroHorzDir = self.heldX();

    // The hold is tested on this one frame only. hasDamaged is read before the attack is reset,
    // and a hit makes the jump stronger, 1.1 against 0.8.
    if (self.elapsedATKFrames == leapFrame && self.key_punch_hold && self.key_up) {
        const Real boost = hasDamaged(self) ? 1.1 : 0.8;
        if (self.zeroHorzDir != 0) self.face(self.zeroHorzDir);
        PlayerAttackReset(self);
        self.sprite = player_anim_crouch;
        leaveAfterimage(self, tints::green, 10, moveTint);
        PlayerJump(self);
        self.velY *= boost;
        return;
    }
    // Without a forced run she slides to a halt. Once falling at 1 or more she gains an extra 1
    // per frame.
    if (!self.forceRun) self.velX *= 0.95;
    self.velY *= self.jumpDecay;
    if (self.velY >= 1) ++self.velY;
    hit(self, sUpKick, sUpKickMask, {.damage = 2.5, .knockbackX = abs(self.velX), .knockbackY = -20});
    endWithAnimation(self);
}
NAME_SCRIPT(ATK_up_new);

void ATK_Dair_OLD(Player& self) {
    constexpr int riseFrame = 5;
    const Real t = self.elapsedATKFrames;

    // Keeps the landing test at the end from stopping the move before it has risen.
    if (t <= riseFrame) self.onGround = false;
    if (t == 0) {
        self.dAirBoost = true;
        // In a series she gets at least a slight lift, and a turn carries her speed over to the
        // new side, at walking speed or better.
        if (self.series) self.velY = min(self.velY, -2);
        if (self.series && turnToHeld(self)) self.velX = max(abs(self.velX), self.walkSpeed) * self.facingDir;
    }
    if (t == riseFrame) self.velY = -self.maxJumpSpeed / 3;
    if (isCoasting(self)) shedExcessSpeed(self);
    if (t >= riseFrame && holdsBack(self)) self.velX *= 0.67;
    hit(self, sStomp, sStompMask, {.damage = 4, .knockbackY = 10, .breakDamage = 10});
    if (self.onGround || animation_end(self)) PlayerAttackReset(self);
}
NAME_SCRIPT(ATK_Dair_OLD);

void attack_homing(Player& self) {
    self.iFrames = true;
    for (oPlayerAttack& overlay : each<oPlayerAttack>()) overlay.animSpeed = 1;
    const bool homing = flyAtNearestEnemy(self);
    hit(self, player_anim_jump_spin, sHitMaskSmall, {.damage = 3});
    // Flies on until she deals damage, loses her target or is slow on both axes. A speed below 2
    // means a gap of less than 10 pixels.
    if (homing && !hasDamaged(self) && (abs(self.velX) >= 2 || abs(self.velY) >= 2)) return;

    // Touching something gives her back a jump and some recovery time to follow up with.
    if (hasHit(self)) {
        atLeast(self.jumps, 1);
        atLeast(self.recoveryFrames, 30);
    }
    PlayerAttackReset(self);
}
NAME_SCRIPT(attack_homing);

void BATK_Side_1(Player& self) {
    constexpr int releaseFrame = 9;
    const Real t = self.elapsedATKFrames;

    self.breakAttack = true;
    self.cancelOverride = t >= 30;
    if (t < releaseFrame) return windUpSideBreak(self);

    if (t == releaseFrame) self.animFrame = 2;
    // The slide halves on each frame: 60, 30, 15. A `zeroHorzDir` of 0 gives a punch on the spot.
    self.velX = t == releaseFrame ? 60 * self.zeroHorzDir : self.velX * 0.5;
    self.velY = 0;
    // Forgetting targets on even frames makes this a string of small hits. Their push is capped at
    // 16, reached at a speed of 30 or more; at 15 it is 8.5.
    if (t % 2 == 0) clearEnemiesHit(self);
    hit(self, sBreakPunch, sBreakPunchMask, {.damage = 1.25, .knockbackX = 1 + min(15, abs(self.velX) / 2)});
    endSideBreak(self, 0.5);
}
NAME_SCRIPT(BATK_Side_1);

void BATK_Side_2(Player& self) {
    constexpr int releaseFrame = 19;
    constexpr Real rushSpeed = 150;
    const Real t = self.elapsedATKFrames;

    self.breakAttack = true;
    self.cancelOverride = t >= 40;
    if (during(t, 21, 34)) atLeast(self.recoveryFrames, 2);
    if (t < releaseFrame) return windUpSideBreak(self);

    if (t == releaseFrame) {
        self.velX = rushSpeed * self.zeroHorzDir;
        // An extra move within the release frame, on top of the speed she keeps.
        PlayerCollisionMove(self);
        self.animFrame = 4;
    } else {
        self.velX *= 0.25;
    }
    // The release frame throws with the full 150 whatever collision has left of velX. On the next
    // frame velX is 37.5 and the push 18.75.
    hit(self, sBreakPunch, sBreakPunchMask, {10, t == releaseFrame ? rushSpeed : abs(self.velX) / 2});
    endSideBreak(self, 0.25);
}
NAME_SCRIPT(BATK_Side_2);

void BATK_Neutral_2(Player& self) {
    constexpr int releaseFrame = 10;
    const Real t = self.elapsedATKFrames;

    self.breakAttack = true;
    self.cancelOverride = t <= releaseFrame;
    self.rezFactor = 1;
    if (during(t, 11, 24)) atLeast(self.recoveryFrames, 2);
    // aimAtHeld stands first so that it runs on each wind-up frame; the step forward happens on
    // frame 0 alone. Its ten strides add up to about 45 pixels and push targets along at her own
    // speed.
    if (t < releaseFrame && aimAtHeld(self) && t == 0 && !self.carriesMomentum()) {
        self.velX = 15 * self.facingDir;
        for (int stride = 0; stride < 10; ++stride) {
            PlayerCollisionMove(self);
            self.velX *= 0.67;
            feelForTargets(self, sBreakPunch, sHitMaskLarge, {.knockbackX = self.velX, .knockbackY = self.velY});
        }
    }
    if (t < releaseFrame) return feelForTargets(self, sBreakPunch, sBreakPunchMask);

    if (t == releaseFrame) {
        playSound(snWooshBreak);
        // Only holding forward at the release adds a lunge.
        if (self.heldX() == self.facingDir) self.velX = 30 * self.facingDir;
    }
    hit(self, sBreakPunch, sBreakPunchMask, {.damage = 5, .knockbackX = 16, .knockbackY = -2, .breakDamage = 120});
    endWithAnimation(self);
}
NAME_SCRIPT(BATK_Neutral_2);

void BATK_Up_2(Player& self) {
    constexpr int releaseFrame = 10;
    const Real t = self.elapsedATKFrames;

    self.breakAttack = true;
    if (during(t, 11, 22)) atLeast(self.recoveryFrames, 2);
    if (t < releaseFrame) {
        damp(self.velX, 0.95, 1);
        damp(self.velY, 0.95, 0.5);
        // With no side held the uppercut goes straight up.
        if (!aimAtHeld(self)) self.zeroHorzDir = 0;
        return feelForTargets(self, sUppercut, sUppercutMask, {.knockbackY = randomInt(-1, 1)});
    }

    if (t == releaseFrame) {
        self.velX += 9.9 * self.zeroHorzDir;
        // Falling speed is dropped but rising speed is kept: from 5 this gives -45, from -3 it
        // gives -48. Two moves at that speed follow at once, and then it is halved so the rest of
        // the rise is gentler.
        self.velY = min(self.velY, 0) - 45;
        PlayerCollisionMove(self);
        PlayerCollisionMove(self);
        self.velX /= 2;
        self.velY /= 2;
        playSound(snWooshBreak2);
    }
    self.velX *= 0.85;
    self.velY *= 0.87;
    self.grav = 0;
    hit(self, sUppercut, sUppercutMask, {5, 1 + abs(self.velX), -20.8, 115});
    endWithAnimation(self);
}
NAME_SCRIPT(BATK_Up_2);

void BATK_Down_1_OLD(Player& self) {
    // clang-format off
    leapAndDive(self, {.leapSpeed = 30, .leapDecay = 0.8, .limitX = 16.5, .limitY = 27, .growthX = 1.1, .growthY = 1.2,
                       .windUpPerFrame = 1, .windUpLift = 0.5,
                       .damage = 3, .shareX = 0.8, .shareY = 0.67, .landingBreak = 100, .shake = 20});
    // clang-format on
}
NAME_SCRIPT(BATK_Down_1_OLD);

void BATK_Down_2(Player& self) {
    // Landing sets the frame count to 35, which closes this window and the recovery below from the
    // next frame on.
    self.cancelOverride = self.elapsedATKFrames <= 20;
    if (during(self.elapsedATKFrames, 11, 24)) atLeast(self.recoveryFrames, 2);
    // clang-format off
    leapAndDive(self, {.leapSpeed = 48, .leapDecay = 0.67, .limitX = 22.5, .limitY = 24, .growthX = 1.2, .growthY = 1.4,
                       .windUpPerFrame = 3, .windUpLift = 0.67,
                       .damage = 4, .shareX = 1.5, .shareY = 1.5, .landingBreak = 110, .shake = 30});
    // clang-format on
}
NAME_SCRIPT(BATK_Down_2);

// Strikes nothing itself, but reads the hits of the move it accompanies. The meter is emptied only
// after the animation, because the combo refresh needs it above 0 until then.
void ResonanceStrike(Player& self) {
    if (self.rezPercent > 0 && hasDamaged(self)) {
        self.comboTimer = self.maxComboTime;
        if (self.dashCounter) self.jumps = self.maxJumps;
    }
    if (!animation_end(self)) return;
    self.rezPercent = 0;
    self.rezFactor = 1;
    PlayerAttackReset(self);
}

void CATK_01(Player& self) {
    // Gravity goes to 0 along with both speeds, or she would start to sink again between calls.
    self.grav = self.velX = self.velY = 0;
    self.iFrames = true;
}
NAME_SCRIPT(CATK_01);

}  // namespace qp
