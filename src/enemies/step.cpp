/*
 * Carries an enemy through one frame, with all of its state held in the class_attackable that is
 * passed along. EnemyStep first asks enemyFreezeCheck whether time stands still for it, then
 * settles health, bearings, break meter and stun, and only then lets runState act on the state.
 * That order matters, since the earlier steps may change the state that runState reads. Attacks
 * and actions start from the free state, and their scripts run inside the attack and action
 * states. Moving, scaling and the health bar come last.
 */
#include "enemies/step.h"

#include "core/core.h"
#include "dialogue/cutscene.h"
#include "enemies/drawing.h"
#include "enemies/feedback.h"
#include "enemies/ko.h"
#include "enemies/movement.h"
#include "enemies/moves.h"
#include "enemies/reactions.h"
#include "player/player.h"
#include "sound/common.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

bool standsOutInStoppedTime(const class_attackable& self) {
    const oPlayer* pyxa = first<oPlayer>();
    const bool timeIsStopped = pyxa && (pyxa->dashDodge || pyxa->dashCounter || pyxa->timeStopped);
    return timeIsStopped && screenIsShaded() && objectOnscreen(self);
}

bool scriptMayRun(const class_attackable& self) {
    return self.init && any<oPlayer>() && (!globals().hitstopFrames || self.hitstopIgnore);
}

// While overkillTime lasts, an enemy at zero health is not yet dead, and runState keeps it in the
// hit state. stunTime is cleared along with death because updateStun comes later in the step and
// would turn a stunned enemy back to HIT.
void checkHealth(class_attackable& self) {
    if (self.HP > 0) {
        self.overkillTime = 0;
    } else if (self.overkillTime <= 0) {
        self.state = ENEMY_STATE_DEAD;
        self.stunTime = 0;
        self.freezeStun = false;
    }
}

void takeBearings(class_attackable& self) {
    const bool free = self.state == ENEMY_STATE_FREE;
    self.deactiveOverride = !free;
    if (self.state != ENEMY_STATE_HIT) self.hitBounces = 0;
    if (everyNthFrame(5)) CheckGrounded(self);
    if (self.facingDir == 0) self.facingDir = choose({-1, 1});

    // Nothing may come into view with its attack ready.
    if (free && !self.offscreenOverride && !objectOnscreen(self)) self.attackCD = self.maxAttackCD;

    if (self.y > roomHeight()) {
        EnemyState_Hit(self, 100 * self.maxHP, 0, 0);
        playSound(snPunchDeep);
    }
}

// For an enemy with an attackScript, a breakExposeTime of 3 leaves breakExposed true, true and
// then false over three steps, because the step that counts it to 0 also closes it. Attacking or
// breakForceExposed keeps it open whatever the timer says.
void updateBreakMeter(class_attackable& self) {
    if (self.breakExposeTime > 0) {
        --self.breakExposeTime;
        self.breakExposed = true;
    }
    if (self.attackScript) {
        if (self.state == ENEMY_STATE_ATTACK || self.breakForceExposed) {
            self.breakExposed = true;
        } else if (self.breakExposeTime <= 0) {
            self.breakExposed = false;
        }
    }
    // updateStun may drain a further 2 in the same step: with a decay rate of 1, a closed meter at
    // 10 goes to 9 here and to 7 there.
    if (self.breakPercent > 0 && !self.stunTime) {
        self.breakPercent = max(self.breakPercent - self.breakPercentDecayRate, 0);
    }
}

// Ice never melts by itself: its timer stops just short, where the next hit shatters it.
void holdIce(class_attackable& self) {
    constexpr Real thinnestIce = 2;
    // A freezeStunTime of 5 goes to 4, 3 and 2, then stays. stunTime is not counted down while the
    // ice holds, and must be above 0 for it to hold, since updateStun clears the freeze whenever
    // stunTime is spent.
    if (self.freezeStunTime > thinnestIce) --self.freezeStunTime;
    if (self.intangible || !objectIsVisible(self)) self.freezeStunTime = 0;
    self.freezeCD = self.freezeMaxCD;
    self.animFrame = 0;
    self.shakeFrames = self.shakeFramesX = self.shakeFramesY = 0;
}

void runStunDown(class_attackable& self) {
    self.freezeStunTime = 0;
    self.freezeStun = false;
    --self.stunTime;
    if (self.tumbleFrames > 0) {
        --self.tumbleFrames;
    } else {
        self.grav = self.baseGrav;
    }
}

void stayStunned(class_attackable& self) {
    atLeast(self.shakeFramesX, 1);
    atLeast(self.shakeFramesY, 1);
    atLeast(self.attackCD, 2);
    self.breakPercent = 0;
    self.restFrames = 0;
    self.superArmor = 0;
    // Whatever it was doing, an attack included, is broken off here; only a hit dash goes on as it
    // is.
    if (self.state != ENEMY_STATE_HITDASH) self.state = ENEMY_STATE_HIT;

    if (self.freezeStun && self.freezeStunTime > 0) {
        holdIce(self);
    } else {
        runStunDown(self);
    }

    // Stun doubles the weight, up to 1: a baseKnockback of 0.3 gives 0.6, and one of 0.7 gives 1.
    // The next line takes it back on the step in which stunTime runs out.
    self.weight = min(1, 2 * self.baseKnockback);
    if (self.stunTime == 0) self.weight = self.baseKnockback;
}

void updateStun(class_attackable& self) {
    constexpr Real closedMeterDrain = 2;

    if (self.stunTime > 0 || self.freezeStunTime > 0) {
        stayStunned(self);
    } else {
        self.weight = self.baseKnockback;
        self.freezeStun = false;
        if (!self.breakExposed) self.breakPercent = max(self.breakPercent - closedMeterDrain, 0);
    }
    if (self.state != ENEMY_STATE_HIT) self.freezeStunOverride = false;

    // Armour comes back on every frame, so an attack that wants more has to ask again on each.
    if (self.stunTime <= 0) {
        self.freezeStunTime = 0;
        self.freezeStun = false;
        // stayStunned has set this to 0, and the step that counts stunTime down to 0 restores it
        // here at once.
        self.superArmor = self.baseArmor;
        countDown(self.freezeCD);
    }
}

void fadeWhatOtherStatesLeft(class_attackable& self) {
    constexpr Real pushDecay = 0.85;

    // This has to come before runState: an attack started there later in the step counts from 0,
    // and from the next step on the ATTACK state keeps the count.
    if (self.state != ENEMY_STATE_ATTACK) self.elapsedATKFrames = 0;
    if (self.state != ENEMY_STATE_HIT) {
        self.shakeFramesX = self.shakeFramesY = 0;
        brake(self.addlX, pushDecay);
        brake(self.addlY, pushDecay);
    }
}

// An overkill knockback of 0 counts as unset, so that axis keeps the knockback it had.
// EnemyState_Dead is held back for as long as deadOverride is set or boomTimer is not 0.
void goDown(class_attackable& self) {
    self.criticalFlash = false;
    if (self.overkillKBX != 0) self.knockbackX = self.overkillKBX;
    if (self.overkillKBY != 0) self.knockbackY = self.overkillKBY;
    if (!self.deadOverride && !self.boomTimer) EnemyState_Dead(self, self.knockbackX, self.knockbackY);
}

void runState(class_attackable& self) {
    if (self.HP <= 0 && self.overkillTime > 0) self.state = ENEMY_STATE_HIT;

    switch (self.state) {
        case ENEMY_STATE_INVINCIBLE: self.stunTime = 0; [[fallthrough]];
        case ENEMY_STATE_FREE:
            if (self.stunTime <= 0) EnemyState_Free(self);
            break;
        case ENEMY_STATE_HIT:
            EnemyState_Hit(self, 0, self.knockbackX, self.knockbackY);
            self.hitFrame = false;
            break;
        case ENEMY_STATE_ATTACK:
            if (self.stunTime > 0) {
                self.state = ENEMY_STATE_HIT;
            } else {
                EnemyState_Attack(self);
            }
            break;
        case ENEMY_STATE_HITDASH: EnemyState_HitDash(self, 0, 0, 0); break;
        case ENEMY_STATE_ACTION: EnemyState_Action(self); break;
        case ENEMY_STATE_DEAD: goDown(self); break;
        case ENEMY_STATE_INTANGIBLE: break;
    }
}

void finishFrame(class_attackable& self) {
    self.mask = self.maskSprite;
    EnemyCollisionMove(self);
    EnemyHPBar(self);
    self.hitThisFrame = false;
    self.scaleX = self.facingDir * self.size;
    self.scaleY = self.size;
    EnemyAnchorWeakpoints(self);
    countDown(self.flashTime);
    countDown(self.criticalFlashTime);
    if (self.criticalFlashTime <= 0) self.criticalFlash = false;
}

// A boss stands behind the player, but shows in front of her while it reels. Its next step puts it back.
void liftStruckBoss(class_attackable& self) {
    const bool boss = self.type == ENEMY_TYPE_BOSS || (self.hpBar && self.hpBar->bossBar);
    if (!boss || self.layerAbovePlayer || !any<oPlayer>()) return;
    if (self.parriedThisFrame || self.hitThisFrame || self.stunTime > 0 || self.state == ENEMY_STATE_HIT) {
        self.depth = player().depth - 10;
    }
}

// Looking round costs a pause, whether or not there is anything to see.
void lookRound(class_attackable& self) {
    const int side = sideOfPlayer(self);
    if (self.turnaroundTime > 0 || side == 0 || side == self.facingDir) return;
    if (playerInSight(self)) self.facingDir = side;
    self.restFrames = shortRest;
    self.turnaroundTime = self.maxTurnTime;
}

}  // namespace

bool enemyFreezeCheck(class_attackable& self) {
    if (gameIsPaused()) return true;
    if (!inHitstop() && self.hitstunFrames <= 0) {
        self.guiDraw = false;
        return false;
    }

    countDown(self.hitstunFrames);
    if (standsOutInStoppedTime(self)) {
        self.guiDraw = true;
        if (self.timestopVuln && self.state != ENEMY_STATE_INTANGIBLE) self.intangible = false;
    } else if (self.boomTimer > 0 && self.boomTimer != self.maxBoomTimer) {
        self.guiDraw = false;
    }
    return true;
}

void hitstopFreeze(class_active& self) {
    const bool paused = gameIsPaused();
    // hitStopped makes sure that the speed is saved only once. A second save would store the 0 set
    // here, and the animation would never start again.
    if (!self.hitStopped && (paused || (inHitstop() && !self.hitstopIgnore))) {
        self.hitstopImgSpeed = self.animSpeed;
        self.animSpeed = 0;
        self.hitStopped = true;
    } else if (self.hitStopped && !paused && !inHitstop()) {
        self.animSpeed = self.hitstopImgSpeed;
        self.hitStopped = false;
    }
}

void EnemyFreeze(class_attackable& self) {
    self.velX = self.velY = self.grav = 0;
    self.addlX = self.addlY = 0;
    self.knockbackX = self.knockbackY = 0;
    self.motionSpeed = 0;
}

void EnemyStep(class_attackable& self) {
    if (!self.init) return;
    if (enemyFreezeCheck(self)) return liftStruckBoss(self);
    if (!self.layerAbovePlayer) self.depth = self.ogDepth;

    checkHealth(self);
    takeBearings(self);
    updateBreakMeter(self);
    updateStun(self);
    fadeWhatOtherStatesLeft(self);
    runState(self);
    if (self.isDestroyed()) return;
    finishFrame(self);
    liftStruckBoss(self);
}

void EnemyState_Free(class_attackable& self) {
    constexpr Real wakeMargin = 160;

    // takeBearings sets deactiveOverride in every state but FREE, so for INVINCIBLE, which also
    // comes through here, this line takes it back.
    self.deactiveOverride = false;
    self.critLevel = CRIT_LEVEL_NORMAL;
    self.elapsedATKFrames = self.actionFrames = 0;
    measureSizeLevel(self);

    // restFrames is topped up again on each step, so an enemy farther out than the margin keeps
    // resting: it neither runs its moveScript nor spends its cooldowns.
    if (!self.offscreenOverride && !objectOnscreen(self, wakeMargin)) atLeast(self.restFrames, shortRest);
    if (self.restFrames > 0) {
        --self.restFrames;
        self.velX = 0;
        return;
    }

    self.grav = self.baseGrav;
    if (!cutsceneIsActive()) self.moveScript(self);
    if (!self.offscreenOverride && objectOnscreen(self)) {
        countDown(self.attackCD);
        countDown(self.actionCD);
    }
    // These two cannot both start: an action needs attackCD above 0, and an attack needs it at 0
    // or below.
    EnemyActionCheck(self);
    EnemyAttackCheck(self);
}

void EnemyActionCheck(class_attackable& self) {
    if (self.actionScript && self.attackCD > 0 && self.actionCD <= 0) self.state = ENEMY_STATE_ACTION;
}

void EnemyAttackCheck(class_attackable& self) {
    constexpr Real leastWarning = 5;

    const oPlayer* pyxa = first<oPlayer>();
    if (!self.attackScript || !pyxa || pyxa->state == PLAYER_STATE_DEAD) return;
    if (self.state == ENEMY_STATE_ATTACK || self.restFrames) return;

    const bool engaged = (self.offscreenOverride || objectOnscreen(self)) && gapToPlayer(self) <= self.aggroRange;
    // The cooldown cannot sit at 0 while the player is out of range, so her arrival is met by a
    // short wait and not by an instant attack.
    if (!engaged) return atLeast(self.attackCD, leastWarning);

    // restFrames was tested above, so a rest set by lookRound does not stop an attack whose
    // cooldown is already spent.
    lookRound(self);
    if (self.attackCD <= 0) {
        self.attackCD = self.attackPrep = self.maxAttackCD;
        self.state = ENEMY_STATE_ATTACK;
        EnemyState_Attack(self);
    }
}

void EnemyState_Attack(class_attackable& self) {
    if (!scriptMayRun(self)) return;
    if (self.actionCD > 2) --self.actionCD;
    self.deactiveOverride = true;

    // The harder it is to move, the sooner it shakes a push off.
    const Real damping = lerp(0.5, 0.9, self.weight);
    // Weight 0 keeps half of a push on each step, and weight 1 keeps 0.9 of it. At weight 0.5 the
    // factor is 0.7, so a push of 10 becomes 7 and then 4.9.
    for (Real* push : {&self.addlX, &self.addlY, &self.knockbackX, &self.knockbackY}) *push *= damping;

    if (self.attackScript) {
        self.attackScript(self);
        ++self.elapsedATKFrames;
    }
    if (self.state != ENEMY_STATE_ATTACK) self.deactiveOverride = false;
}

void EnemyState_Action(class_attackable& self) {
    if (!scriptMayRun(self) || self.ignoreAction) return;
    if (self.attackCD > 2) --self.attackCD;
    self.deactiveOverride = true;

    if (!self.actionScript) {
        self.actionFrames = 0;
        return;
    }
    self.actionScript(self);
    ++self.actionFrames;
    if (self.state != ENEMY_STATE_ACTION) {
        self.actionFrames = 0;
        self.deactiveOverride = false;
    }
}

void EATK_Dummy(class_attackable& self) {
    endAttack(self);
    self.sprite = self.restingSprite;
    self.restFrames = 0;
    EnemyCollisionMove(self);
}

// Both are refilled on each step, after EnemyState_Action has taken one from attackCD. As the
// state is not changed here, the boss stays in ACTION until something else moves it on.
void EACT_Cutscene(class_attackable& self) {
    self.actionCD = self.maxActionCD;
    self.attackCD = self.maxAttackCD;
}

}  // namespace qp
