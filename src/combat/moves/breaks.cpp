// The break attacks and their hyper-form twins. Each has a wind-up in which she hovers, may still turn, and only feels
// for targets, with hits of no damage; then comes the blow.
#include "combat/move_kit.h"
#include "combat/shelved/stances.h"

namespace qp {
namespace {

constexpr int breakWindUp = 15, spikeWindUp = 18, exWindUp = 5;

void commitToBreak(Player& self) {
    self.cancelOverride = true;
    self.breakAttack = true;
}

// Unlike its twin, an EX move can be cancelled towards its end.
void commitToEX(Player& self) {
    self.breakAttack = true;
    self.ATKCancelFrame = 15;
    // True through frame 14 and false from frame 15, which is what opens the cancel.
    self.cancelOverride = self.elapsedATKFrames < self.ATKCancelFrame;
    if (self.elapsedATKFrames >= exWindUp) self.forceHSFrames = 10;
}

// Strikes for no damage just to fill the hit list, which it empties first, so hasHit afterwards
// tells whether anything is in reach on this frame. It leaves the list filled, so the blow must
// clear it, and it wipes the attack sound, which the callers set anew each frame.
void feelForTargets(Player& self, const MoveArt& art, Real pullAhead = 0) {
    clearEnemiesHit(self);
    self.attackSound = {};
    swing(self, art, {.knockbackX = pullAhead});
}

void dropPush(Player& self) {
    if (!self.forceRun) self.addlX = 0;
    self.addlY = 0;
}

// Only the size of the stored momentum counts: with -12 stored, a speed of 15 becomes 12 and one
// of -15 becomes -12.
void capAtMomentum(Player& self) {
    if (self.carriesMomentum()) self.velX = clamp(self.velX, -abs(self.storedMomentum), abs(self.storedMomentum));
}

// --- The straight punch ---

void hoverForPunch(Player& self, int windUp) {
    const bool windingUp = self.elapsedATKFrames < windUp;

    // Replaces only a vertical direction left over from before. This runs every frame, so setting
    // neutral outright would undo the side direction that dashIn chooses.
    if (self.attackDirection == ATTACK_DIR_UP || self.attackDirection == ATTACK_DIR_DOWN) {
        self.attackDirection = ATTACK_DIR_NEUTRAL;
    }
    self.attackSound = snPunchBreak;
    dropPush(self);
    if (self.elapsedATKFrames == 0) atLeast(self.recoveryFrames, 17);

    if (windingUp) readInputAfresh(self);
    if (windingUp && flipToHeld(self)) {
        // wantsToDashIn reads zeroHorzDir straight after the hover, so the hover has to run first
        // for a side held on frame 0 to start the dash.
        self.forceDir = self.zeroHorzDir = self.facingDir;
        if (!self.carriesMomentum()) damp(self.velX, 0.75, 0.5);
    } else if (mayBrake(self) && abs(self.velX) >= self.walkSpeed) {
        damp(self.velX, 0.67, 1);
        dampThrough(self.addlX, 0.9, 0.5);
    }
    capAtMomentum(self);
    // floor rounds towards a rise, since up is negative: a fall of 10 goes to 2 and then 0, while
    // -10 goes to -3 and then stays at -1, a slow drift upward.
    self.velY = floor(self.velY * 0.25);
    self.grav = 0;
}

bool wantsToDashIn(const Player& self) {
    return self.elapsedATKFrames == 0 && mayBrake(self) && self.storedMomentum == 0 && self.zeroHorzDir != 0;
}

// Covers about 70 px within one frame, sweeping up whatever is in the way.
void dashIn(Player& self, const MoveArt& art, Sprite blur) {
    constexpr int strides = 6;
    constexpr Real speed = 19.5;

    self.attackDirection = ATTACK_DIR_SIDE;
    self.facingDir = self.zeroHorzDir;
    self.velX = speed * self.zeroHorzDir;
    self.velY = 0;
    atLeast(self.recoveryFrames, 8);

    // Puts her own clip back on return, since the loop swaps in the blur for the afterimages.
    ScopedValue pose(self.sprite);
    self.hbType = HB_TYPE_PULL;
    // Unless something stops her, the strides cover 19.5, 15.6, 12.5, 10, 8 and 6.4 px. Targets
    // are felt for before each stride, and the list is emptied after each mask so that the next
    // one, and later the blow, can reach the same targets.
    for (int stride = 1; stride <= strides; ++stride) {
        for (const Sprite mask : {art.maskFor(self), sHitMaskLarge}) {
            ProcessAttack(self, art.spriteFor(self), mask, {});
            clearEnemiesHit(self);
        }
        PlayerCollisionMove(self);
        self.velX *= 0.8;
        // The EX punch passes no blur and so skips the afterimages here.
        if (!blur) continue;
        self.sprite = blur;
        if (stride % 2 == 0) leaveAfterimage(self, tints::blue, stride / 2, moveTint);
    }
    self.hbType = HB_TYPE_DEFAULT;
    // The whole dash is spent within this call. Without this, about 5 px per frame would be left
    // over to carry her on.
    self.velX = 0;
}

void punch(Player& self, const MoveArt& art, int windUp, const Strike& blow) {
    constexpr int lastPullFrame = 9;
    constexpr Real pullAhead = 200;
    const Real t = self.elapsedATKFrames;

    if (t < windUp) {
        // The ordinary punch pulls on frames 0 to 9 and merely feels on 10 to 14. The EX wind-up
        // is over by frame 5, so all of it pulls.
        const bool pulls = t <= lastPullFrame;
        self.hbType = pulls ? HB_TYPE_PULL : HB_TYPE_DEFAULT;
        feelForTargets(self, art, pulls ? pullAhead : 0);
        if (hasHit(self) && !self.carriesMomentum()) damp(self.velY, 0.95, 0.75);
    } else {
        if (t == windUp) {
            atLeast(self.recoveryFrames, 5);
            playSound(snWooshBreak);
            // The last wind-up frame left its targets in the list, and the blow would pass over
            // them. Clearing once, not on every frame, keeps the blow from striking anew each
            // frame.
            clearEnemiesHit(self);
        }
        swing(self, art, blow);
    }
    endWithAnimation(self);
}

// --- The uppercut ---

void takeUppercutPose(Player& self, const MoveArt& art) {
    self.attackDirection = ATTACK_DIR_UP;
    self.attackSound = snPunchBreak;
    // What follows runs only when the clip differs, on entry or when fullRez changes it, and sets
    // the move back to frame 0. Callers therefore read elapsedATKFrames after this call.
    if (self.sprite == art.spriteFor(self)) return;
    self.sprite = art.spriteFor(self);
    self.elapsedATKFrames = 0;
    self.isJumping = false;
    // Up is negative, so this limits a rise and leaves a fall alone: -12 becomes -5, while 4 stays
    // 4.
    atLeast(self.velY, -5);
}

void windUpUppercut(Player& self, const MoveArt& art) {
    // A fall is braked harder than a rise, to about 0.81 per frame against 0.95.
    damp(self.velY, self.velY > 0 ? 0.95 * 0.85 : 0.95, 0.5);
    if (mayBrake(self)) dampThrough(self.velX, 0.95, 0.9);
    readInputAfresh(self);
    if (aimAtHeld(self)) self.forceDir = self.facingDir;
    feelForTargets(self, art);
}

void releaseUppercut(Player& self) {
    if (mayBrake(self)) damp(self.velX, 0.45, 1);
    clearEnemiesHit(self);
    if (self.zeroHorzDir != 0) self.face(self.zeroHorzDir);
    playSound(snWooshBreak);
    dropPush(self);
}

void leapWithUppercut(Player& self) {
    constexpr Real leapSpeed = 18, leapAhead = 6;

    atLeast(self.recoveryFrames, 5);
    if (mayBrake(self)) self.velX += leapAhead * self.zeroHorzDir;
    // A fall is cancelled but a rise is kept: from 4 she leaves at -18, from -3 at -21.
    self.velY = min(self.velY, 0) - leapSpeed;
    // Three moves in one frame lift her up to 54 px at -18, before the blow is swung, so it
    // strikes from the new height. The rest is cut to -13.5, which hangAfterUppercut halves in the
    // same frame.
    for (int stride = 0; stride < 3; ++stride) PlayerCollisionMove(self);
    self.velY *= 0.75;
    if (!self.carriesMomentum()) self.velX *= 0.65;
}

// Halving ends the leap within a few frames: -13.5 goes to -6.75, -3.4 and -1.7, then to zero
// because it is below 1. Clearing the jump buffer keeps a jump pressed meanwhile from being
// stored.
void hangAfterUppercut(Player& self) {
    self.jumpBuffer = 0;
    damp(self.velY, 0.5, 1);
    if (mayBrake(self)) damp(self.velX, 0.95, 1);
    self.grav = 0;
}

// An aimed side adds 5 whichever side it is, as swing turns the push to her facing: aimed and
// moving at 8, she pushes with 13.
Real uppercutPush(const Player& self) { return 5 * abs(self.zeroHorzDir) + abs(self.velX); }

// The EX uppercut does its rising first, in one quick hop.
void hopBeforeUppercut(Player& self) {
    constexpr Real hopSpeed = 16;

    // Her speed from before the hop returns when this ends. The hop itself is two moves of 16 px,
    // so up to 32 px upward and, with a side held, as much sideways.
    ScopedValue keptSpeed(self.velX);
    readInputAfresh(self);
    self.hasControl = false;
    self.velX = aimAtHeld(self) ? hopSpeed * self.facingDir : 0;
    self.velY = -hopSpeed;
    self.grav = 0;
    leaveAfterimage(self, {1, 0.25, 0.1, 1}, 5, 2);
    PlayerCollisionMove(self);
    PlayerCollisionMove(self);
    self.velY = self.grav = 0;
}

// --- The spike ---

void sinkForSpike(Player& self) {
    self.attackDirection = ATTACK_DIR_DOWN;
    if (mayBrake(self) && abs(self.velX) > self.walkSpeed / 2) self.velX *= 0.95;
    self.velY *= 0.95;
    // Unlike dropPush, this also clears the sideways push during a forced run.
    self.addlX = self.addlY = 0;
    capAtMomentum(self);
    if (self.elapsedATKFrames == 0) atLeast(self.recoveryFrames, 20);
}

bool veerToHeld(Player& self) {
    if (!turnToHeld(self)) return false;
    self.forceDir = self.facingDir;
    // Speed is turned round, not lost: -8 with right held becomes 8. steerSpike, by contrast,
    // changes only her facing.
    if (!self.forceRun) self.velX = abs(self.velX) * self.facingDir;
    return true;
}

void steerSpike(Player& self, Real drag) {
    atLeast(self.recoveryFrames, 2);
    readInputAfresh(self);
    if (turnToHeld(self)) self.forceDir = self.facingDir;
    if (isCoasting(self)) damp(self.velX, drag, 0.75);
}

// She stops above whatever she is about to hit.
void windUpSpike(Player& self, const MoveArt& art) {
    self.attackSound = {};
    swing(self, art, {});
    if (hasHit(self)) {
        self.velY = 0;
        hang(self, 2);
        if (mayBrake(self)) damp(self.velX, 0.94, 0.4);
    }
    // hasHit has to be read before this. Clearing at the end lets the next frame feel afresh and
    // hands the blow an empty list.
    clearEnemiesHit(self);
}

void spike(Player& self, const MoveArt& art, int windUp, const Strike& blow) {
    self.onGround = false;
    if (self.elapsedATKFrames < windUp) return windUpSpike(self, art);

    if (self.elapsedATKFrames == windUp) playSound(snWooshBreak);
    self.attackSound = snPunchBreak;
    swing(self, art, blow);
    // The blow stops her fall only once it has done damage; in the wind-up a mere touch is enough.
    if (hasDamaged(self)) self.grav = self.velY = 0;
}

}  // namespace

void BATK_Neutral(Player& self) {
    constexpr MoveArt art{sBreakPunch, sBreakPunchMask, sBreakPunchMAX, sBreakPunchMaskMAX};
    constexpr Strike blow{.damage = 6, .knockbackX = 9.6, .knockbackY = -1, .breakDamage = 105};
    constexpr Strike blowMAX{.damage = 7, .knockbackX = 16, .knockbackY = -1, .breakDamage = 120};

    commitToBreak(self);
    hoverForPunch(self, breakWindUp);
    if (wantsToDashIn(self)) {
        leaveAfterimage(self, tints::blue, 10, moveTint);
        playSound(snDash);
        createEffect(self.x, self.y, self.depth + 20, sDashBurst, {.scaleX = self.zeroHorzDir});
        dashIn(self, art, self.fullRez() ? player_anim_dash_airMAX : player_anim_dash_air);
    }
    if (self.elapsedATKFrames == breakWindUp && self.form == PLAYER_FORM_FIRE) fireShotFan(self);
    punch(self, art, breakWindUp, self.fullRez() ? blowMAX : blow);
}
NAME_SCRIPT(BATK_Neutral);

void EXATK_Neutral(Player& self) {
    constexpr MoveArt art{sEXPunch, sEXPunchMask, sEXPunch, sEXPunchMask};

    commitToEX(self);
    hoverForPunch(self, exWindUp);
    if (wantsToDashIn(self)) {
        leaveAfterimage(self, tints::blue, 10, moveTint);
        restartSound(snDash);
        leaveAfterimage(self, tints::blue, 5, moveTint).sprite = player_anim_fly_idleEX;
        dashIn(self, art, {});
    }
    punch(self, art, exWindUp, {.damage = 26, .knockbackX = 32, .knockbackY = -2, .breakDamage = 310});
}
NAME_SCRIPT(EXATK_Neutral);

void BATK_Up(Player& self) {
    constexpr MoveArt art{sUppercut, sUppercutMask, sUppercutMAX, sUppercutMaskMAX};
    constexpr int blowImage = 5;
    // Taken before the leap, so the speed that leapWithUppercut adds does not count towards the
    // push on that frame.
    const Real push = uppercutPush(self);

    commitToBreak(self);
    if (self.elapsedATKFrames == 0) atLeast(self.recoveryFrames, 18);
    takeUppercutPose(self, art);

    const Real t = self.elapsedATKFrames;
    if (t < breakWindUp) {
        windUpUppercut(self, art);
    } else {
        // Brings a clip that lags behind up to the blow, and never sets it back.
        atLeast(self.animFrame, blowImage);
        if (t == breakWindUp) {
            releaseUppercut(self);
            leapWithUppercut(self);
        }
        hangAfterUppercut(self);
        swing(self, art, self.fullRez() ? Strike{7, push, -16, 120} : Strike{6, push, -10.56, 105});
    }
    // takeUppercutPose swaps the clip without resetting animFrame, so on frame 0 the end check
    // could still go by the old clip's position.
    if (t > 0) endWithAnimation(self);
}
NAME_SCRIPT(BATK_Up);

void EXATK_Up(Player& self) {
    constexpr MoveArt art{sEXUppercut, sEXUppercutMask, sEXUppercut, sEXUppercutMask};
    const Real push = uppercutPush(self);

    commitToEX(self);
    if (self.elapsedATKFrames == 0) hopBeforeUppercut(self);
    takeUppercutPose(self, art);

    const Real t = self.elapsedATKFrames;
    if (t < exWindUp) {
        windUpUppercut(self, art);
    } else {
        if (t == exWindUp) releaseUppercut(self);
        hangAfterUppercut(self);
        swing(self, art, {.damage = 25, .knockbackX = push, .knockbackY = -32, .breakDamage = 310});
    }
    if (t > 0) endWithAnimation(self);
}
NAME_SCRIPT(EXATK_Up);

void BATK_Down(Player& self) {
    constexpr MoveArt art{sSpike, sSpikeMask, sSpikeMAX, sSpikeMaskMAX};
    constexpr Strike blow{.damage = 5, .knockbackY = 22, .breakDamage = 110};
    constexpr Strike blowMAX{.damage = 7, .knockbackY = 48, .breakDamage = 125};
    constexpr Strike graze{.damage = 3, .knockbackX = 10, .knockbackY = 2, .breakDamage = 70};
    constexpr Real hopSpeed = 7;
    constexpr int blowImage = 7;
    const Real t = self.elapsedATKFrames;
    const bool fullRez = self.fullRez();

    commitToBreak(self);
    sinkForSpike(self);
    if (t == 0) {
        // From the ground or close to it she hops first, to have height to strike down from.
        if (self.onGround || self.closeToGround) self.velY = min(self.velY, -hopSpeed);
        if (veerToHeld(self) && !self.onGround) {
            createEffect(self.x, self.y + 16, self.depth + 10, sBoostBurst,
                         {.scale = 0.5, .rotation = directionOf(self.velX, self.velY)});
        }
    }
    // Steering stops after frame 14 but the blow comes on 18, so on frames 15 to 17 she still
    // feels for targets with her side settled.
    if (t < breakWindUp) steerSpike(self, 0.95);
    if (t == spikeWindUp) self.animFrame = blowImage;
    spike(self, art, spikeWindUp, fullRez ? blowMAX : blow);
    // The order matters: targets that the inner mask has struck are already in the list, so where
    // both masks overlap the full blow counts and not the graze.
    if (t >= spikeWindUp && !fullRez) ProcessAttack(self, sSpike, sSpikeOuterMask, graze);
    endWithAnimation(self);
}
NAME_SCRIPT(BATK_Down);

void EXATK_Down(Player& self) {
    constexpr MoveArt art{sEXSpike, sEXSpikeMask, sEXSpike, sEXSpikeMask};

    commitToEX(self);
    sinkForSpike(self);
    if (self.elapsedATKFrames == 0 && veerToHeld(self)) self.velY = 0;
    if (self.elapsedATKFrames < exWindUp) steerSpike(self, 0.925);
    spike(self, art, exWindUp, {.damage = 27, .knockbackY = 80, .breakDamage = 320});
    endWithAnimation(self);
}
NAME_SCRIPT(EXATK_Down);

}  // namespace qp
