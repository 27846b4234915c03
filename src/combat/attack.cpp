/*
 * Runs one frame of the attack state and cleans up when a move ends. PlayerState_Attack does the
 * upkeep that hitstop does not pause; then, unless she is held, it resets the attack fields,
 * follows up on hits, damps motion, calls the script and lets input chain out of it. The shared
 * clock is elapsedATKFrames: startMove zeroes it, its frame 0 branches set a move up, and
 * advanceMove counts it on after the script has run. PlayerAttackReset settles a move's costs and
 * frees her; CancelAttack does the same but returns her to the attack state.
 */
#include "combat/attack.h"

#include "combat/hitbox_view.h"
#include "combat/move_kit.h"
#include "combat/selection.h"
#include "combat/shelved/overlays.h"

namespace qp {
namespace {

void useStandingMask(Player& self) { self.mask = self.maskSprite = skin_pyxa; }

// The part of the frame that goes on even in hitstop.
void holdAttackStance(Player& self) {
    constexpr int momentumGrace = 6;

    if (self.repeatAttacks > 0) self.repeatAttackResetTimer = self.repeatAttackResetMaxTimer;
    self.isJumping = false;
    useStandingMask(self);
    if (self.attackScript != SPATK_MeteorSpin) self.invFlash = false;
    self.grindBoostSpeed = 0;
    self.grindBoostFrames = 0;
    // Has to come before followUpOnHits, which zeroes storedMomentum once momentumFrames has run
    // out. A run is kept only while she faces the way it is stored.
    if (holdsMomentum(self) && self.facingDir == sign(self.storedMomentum)) atLeast(self.momentumFrames, momentumGrace);

    // Hitstop stops the clock, so this setup may run several times for one move and has to bear
    // repeating.
    if (self.elapsedATKFrames != 0) return;
    if (self.hyperForm() && self.dashCounter && self.attackScript != EXATK_AltCounter) {
        self.attackScript = pickHyperCounter(self);
    }
    resetSquashStretch(self);
    // A counter without dashes gets the flag back in resetAttackFields, later in the frame.
    if (self.dashes <= 0) self.breakAttack = false;
}

bool isHeldByHitstop(const Player& self) {
    // hitstopIgnore gets her through the general hitstop only; hitStopped or a missing init hold
    // her regardless.
    return self.hitStopped || (inHitstop() && !self.hitstopIgnore) || !self.init;
}

// Runs before the script on every frame that is not held, so a script that wants another
// setDamage, hbType or breakLevel has to set it again each time.
void resetAttackFields(Player& self) {
    self.setDamage = false;
    self.hbType = HB_TYPE_DEFAULT;
    self.breakLevel = 1;
    if (self.dashCounter) {
        resetAttackStaling(self);
        self.iFrames = self.breakAttack = self.hitstopIgnore = self.ignoreGrindRail = true;
    }
    // While this is set, PlayerChainAttackCheck takes no input. Light moves lose it each frame; a
    // break move keeps what runMove set on its frame 0.
    if (!self.breakAttack) self.cancelOverride = false;

    const bool vertical = self.attackDirection == ATTACK_DIR_UP || self.attackDirection == ATTACK_DIR_DOWN;
    if (self.aerial && !self.closeToGround) self.jumpBuffer = 0;
    if (vertical && !self.aerial) self.attackStage = 0;
    if (self.elapsedATKFrames >= 1) self.horzDir = self.facingDir;
}

// A fresh move that has done damage may be chained, and keeps a run's momentum alive.
void followUpOnHits(Player& self) {
    constexpr int momentumAfterHit = 12;

    if (hasDamaged(self) && self.rezFactor > 0) {
        self.series = true;
        if (self.momentumFrames <= 0 && self.storedMomentum == 0) {
            // Lets dampMotion slow her even while forceRun is on.
            self.decelToWalkSpeed = true;
        } else {
            atLeast(self.momentumFrames, momentumAfterHit);
        }
    }
    if (self.momentumFrames <= 0) self.storedMomentum = 0;
}

// The factors stack within a frame: a coasting light move on the ground, still at 20 after
// decelRate, drops to 13.4 through the 0.67. Momentum frames suspend all damping of velX, but not
// that of velY or the added speeds.
void dampMotion(Player& self) {
    constexpr Real fastRise = -10, fastSlide = 15;
    const bool coasting = self.momentumFrames <= 0;

    if ((!self.forceRun || self.decelToWalkSpeed) && abs(self.velX) > self.walkSpeed && coasting) {
        self.velX *= self.decelRate;
    }
    if (!self.breakAttack && self.velY < fastRise) self.velY *= self.jumpDecay;
    damp(self.addlX, 0.85, 1);
    damp(self.addlY, 0.85, 1);
    if (!self.breakAttack && self.onGround && abs(self.velX) > fastSlide && coasting) self.velX *= 0.67;
    if (self.aerial) {
        if (abs(self.velX) > self.walkSpeed && coasting) self.velX *= 0.94;
        if (self.velY < -self.maxJumpSpeed / 2) self.velY *= self.jumpDecay;
    }
}

// Break moves earn no REZ, never go stale and keep dashes from coming back.
void runMove(Player& self) {
    if (self.breakAttack && self.elapsedATKFrames == 0) {
        self.cancelOverride = true;
        if (!self.dashCounter && !self.dashDodge) self.dashCD = self.maxDashCD;
    }
    self.attackScript(self);
    // Read again after the script, which may have ended the move. PlayerAttackReset clears the
    // flag, so the dash wait that it has just set is not overwritten here.
    if (self.breakAttack) {
        self.ignoreGrindRail = true;
        self.dashCD = self.maxDashCD;
        resetAttackStaling(self);
        self.attackRezValue = 0;
    }
}

void advanceMove(Player& self) {
    if (self.elapsedATKFrames == 0) self.animFrame = 0;
    // After CancelAttack the clock is already at 0 for a move that has yet to run. Skipping one
    // count lets that move begin on frame 0 at the next step.
    if (!self.attackCanceled && !self.attackCanceledThisFrame) ++self.elapsedATKFrames;
    self.attackCanceled = self.attackCanceledThisFrame = false;
}

void forgetMove(Player& self) {
    useStandingMask(self);
    self.visible = true;
    self.rotation = 0;
    self.animFrame = 0;
    self.animSpeed = 1;
    self.invFlash = true;

    self.attackScript = {};
    self.attackSprite = {};
    self.elapsedATKFrames = 0;
    self.attackStage = 0;
    self.attackRezValue = 1;
    self.hbType = HB_TYPE_DEFAULT;
    // With this value hitstopLength works the length out instead of taking a forced one.
    self.forceHSFrames = computedHitstop;
    self.windup = -1;
    self.holdAttackTime = 0;
    self.downBreakTimer = 0;
    self.dashChargePercent = 0;
    self.queueAtkDir = {};
    self.queueAttack = self.queueHeavy = false;
    self.parryTriggered = self.attackCanceled = self.cancelOverride = self.setDamage = false;
    self.downJumpDash = self.hyperSpecialCounter = self.chargeAttack = false;
}

// A counter is paid for afterwards, with a long wait for dashes, unless it knocked something out.
void endCounter(Player& self) {
    constexpr int recovery = 15, lingeringHitstop = 4;

    // Clearing breakAttack here keeps PlayerAttackReset from going on to endBreakMove, which would
    // raise dashCD again after a knockout had set it to 0.
    self.dashDodge = self.dashCounter = self.breakAttack = false;
    self.dashCD = self.maxDashCD * (self.dashEffLevel >= 1 ? 1 : 2);
    atLeast(self.recoveryFrames, recovery);
    globals().hitstopFrames = min(globals().hitstopFrames, lingeringHitstop);
    // rewardKO sets counterKO; reading and clearing it in one go makes a knockout pay back only
    // one counter.
    if (std::exchange(self.counterKO, false)) {
        self.dashCD = 0;
        PlayerRestoreDashes(self.maxDashes);
    }
}

void endBreakMove(Player& self) {
    constexpr int recoveryAfterHit = 6;

    self.breakAttack = false;
    atLeast(self.dashCD, self.maxDashCD * (self.dashes <= 0 ? 1.5 : 1.25));
    // From level 1 on the wait is exactly maxDashCD, which replaces the 1.25 or 1.5 times of the
    // line above.
    if (self.dashEffLevel >= 1) self.dashCD = self.maxDashCD;
    if (hasDamaged(self)) atLeast(self.recoveryFrames, recoveryAfterHit);
}

void giveBackControl(Player& self) {
    self.state = PLAYER_STATE_FREE;
    self.hasControl = true;
    self.grav = self.baseGrav;
    self.addlX = self.addlY = 0;
    if (abs(self.velX) < 1) self.velX = 0;
    if (abs(self.velY) < 1) self.velY = 0;
    if (!holdsMomentum(self)) self.momentumBonus = 0;
}

}  // namespace

// Sets no break flag and clears nothing that an earlier move left behind.
void startMove(Player& self, Script<Player> move) {
    self.state = PLAYER_STATE_ATTACK;
    self.attackScript = move;
    self.elapsedATKFrames = 0;
}

void PlayerState_Attack(Player& self) {
    holdAttackStance(self);
    if (isHeldByHitstop(self)) return;

    resetAttackFields(self);
    followUpOnHits(self);
    dampMotion(self);
    runMove(self);

    // A script that has just ended its move has zeroed the clock, so the last test also keeps a
    // finished move from chaining.
    const bool mayChain = self.rezFactor > 0 && self.series && self.elapsedATKFrames > 0;
    if (mayChain && !DownJumpCheck(self) && !MirrorJumpCheck(self)) PlayerChainAttackCheck(self);
    // The script, a jump or a dash may have left the attack state by now, and then the clock must
    // stay as it is.
    if (self.state == PLAYER_STATE_ATTACK) advanceMove(self);
}

void PlayerAttackReset(Player& self) {
    forgetMove(self);
    if (self.state == PLAYER_STATE_ATTACK) {
        self.chargePercent = 0;
        if (self.dashCounter) endCounter(self);
    }
    if (self.breakAttack) endBreakMove(self);
    giveBackControl(self);
    destroyAll<AttackOverlay>();
    clearEnemiesHit(self);
}

void CancelAttack(Player& self) {
    PlayerAttackReset(self);
    PlayerButtonReset(self);
    resetPlayerQueues(self);
    // State and flags have to follow the reset, which sets her free and clears attackCanceled.
    self.state = PLAYER_STATE_ATTACK;
    self.attackCanceled = self.attackCanceledThisFrame = true;
}

void clearEnemiesHit(Player& self) {
    self.enemiesHit.clear();
    self.enemiesDamaged.clear();
    clearHitboxes(self);
}

void clearHitboxes(Player& self) {
    destroyAll<oHitbox>();
    self.hitbox = {};
}

void resetAttackStaling(Player& self) {
    self.rezFactor = 1;
    self.repeatAttacks = 0;
}

}  // namespace qp
