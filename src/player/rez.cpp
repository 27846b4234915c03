// The REZ meter, the combo that feeds it, and the hyper form.
#include "art/fx/common.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "core/core.h"
#include "core/effects/player_effects.h"
#include "dialogue/cutscene.h"
#include "player/looks.h"
#include "player/phases.h"
#include "progress/score.h"
#include "sound/common.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// What she always keeps, with the best upgrade against losing it.
Real rezFloor(const Player& self) { return self.minRezLevel >= 3 ? 25 : 0; }

void crossSparks(const Player& self, Real angle) {
    for (Real turn : {0, 90}) effectOn(self, sRezSpark, {.follow = self, .scale = 2, .rotation = angle + turn});
}

// --- The hyper form ---

constexpr Real lowNodes = 40;

void burnNode(Player& self) {
    --score().lvlMaxNodes;
    // The decrement sits in the first test, so a node is spent even when this returns. Only the
    // step across the mark warns: from 40 to 39 it sounds, from 39 to 38 it does not.
    if (self.nodes-- < lowNodes || self.nodes >= lowNodes || self.hyperNodeWarningCD > 0) return;
    self.hyperNodeWarningCD = 75;
    restartSound(snEXNodeWarning);
}

// drainNodes calls this as the last step of sustainHyperForm, so the emptied meter is not filled
// again in the same call.
void leaveHyperForm(Player& self) {
    self.form = PLAYER_FORM_BASE;
    self.hyperFlight = false;
    self.grav = self.baseGrav = self.constDefGrav;
    self.rezPercent = 0;
    playSound(snModeReset);
}

void drainNodes(Player& self) {
    constexpr int framesPerNode = 15;

    if (game().roomType != ROOM_TYPE_STAGE || !self.hyperNodeTick) return;
    if (self.dashDodge || self.rezDecayOverride || self.atGoal || cutsceneIsActive()) return;

    // Running out does not break off a move: the form ends only once she is free or held by a
    // gimmick.
    if (self.nodes > 0) {
        if (everyNth(self, framesPerNode)) burnNode(self);
    } else if ((self.state == PLAYER_STATE_FREE || self.state == PLAYER_STATE_GIMMICK) && !here().creditsRun) {
        leaveHyperForm(self);
    }
}

void sustainHyperForm(Player& self) {
    carryFlightAura(self);
    // This comes before drainNodes, which therefore finds at least one node and cannot end the
    // form during the lesson.
    if (here().finaleLesson) atLeast(self.nodes, 1);
    countDown(self.hyperDodgeCD);

    const bool chosen = self.status != PLAYER_STATUS_HYPER && game().roomType == ROOM_TYPE_STAGE && !here().finale &&
                        !here().creditsRun;
    // The exchange lets only the first frame with the check unset count. A form that came from a
    // status, or outside a stage, uses the check up without marking the score.
    if (!std::exchange(self.hyperFormUseCheck, true) && chosen) score().hyperFormUsed = true;

    self.iFrames = true;
    if (self.timeStopped || self.dashCounter || self.dashDodge) atLeast(self.hyperRecoveryFrames, 10);
    atLeast(self.recoveryFrames, 10);
    atLeast(self.noFlashFrames, 2);
    // Both values are set together, so announceRez sees no crossing of 100 and starts no burst.
    self.rezPercent = self.lastRezPercent = 100;
    self.dashes = self.maxDashes;
    self.HP = self.maxHP;

    countDown(self.hyperNodeWarningCD);
    drainNodes(self);
}

// --- The meter ---

void averageRez(Player& self) {
    if (cutsceneIsActive()) return;
    const oLevelTimer* timer = first<oLevelTimer>();
    // An empty meter does not drag the average down while the level timer stands still.
    if (self.rezPercent <= 0 && timer && (timer->frozen || timer->overrideFrozen)) return;
    const bool stolenTime = self.timeStopped && (self.dashDodge || self.dashCounter);
    // Stolen time adds half its worth but no frame, so it lifts the average. At 80 percent a
    // normal frame adds 100 and a stolen one 50.
    self.totalRez += self.rezPercent * (stolenTime ? 0.5 : 1) * (self.rezPercent >= 75 ? 1.25 : 1);
    if (self.totalFrames != 0) self.avgRez = min(self.totalRez / self.totalFrames, 100);
    if (!stolenTime) ++self.totalFrames;
}

void burst(Player& self) {
    // The flags and resets come before the new state and move, so whatever the resets clear, the
    // burst's own values stand.
    self.dashDodge = self.timeStopped = self.dashCounter = false;
    PlayerDashReset(self);
    PlayerAttackReset(self);
    PlayerButtonReset(self);
    self.dashes = self.maxDashes;
    self.hitstopIgnore = self.breakAttack = true;
    self.state = PLAYER_STATE_ATTACK;
    self.attackDirection = ATTACK_DIR_MAXOUT;
    self.attackScript = BATK_Maxout;
}

// Only the highest mark that the meter has just passed is announced.
void announceRez(Player& self) {
    struct Mark {
        Real percent;
        Sound cue;
    };
    constexpr Mark marks[] = {{90, snRezCheckpoint3}, {75, snRezCheckpoint2}, {50, snRezCheckpoint1}};
    const auto passed = [&](Real percent) { return self.lastRezPercent < percent && self.rezPercent >= percent; };

    if (passed(100)) return burst(self);
    // The marks run from high to low, so the first match is the highest: a rise from 45 to 80
    // passes both 75 and 50, and finds 75.
    const Mark* reached =
        std::find_if(std::begin(marks), std::end(marks), [&](const Mark& mark) { return passed(mark.percent); });
    if (reached == std::end(marks)) return;

    // After a quick climb, the cue of an earlier mark could still be sounding under the new one.
    for (const Mark& other : marks) {
        if (&other != reached) stopSound(other.cue);
    }
    playSound(snAEGThunder);
    createEffectImpactBeams(self, self.x, self.y, 7, 0, 360);
    crossSparks(self, randomRange(10, 45));
    playSound(reached->cue, {.gain = 0.6});
    screenShake(15, 10, 90);
}

// updateRezAndCombo calls this after clearing `maxoutOverride`, so that flag holds off announceRez
// on the next frame, while timeFullMeter uses up `rezDecayOverride` in this one.
void pinRez(Player& self) {
    self.rezPercent = self.lastRezPercent = self.rezMaxedTimePercent = 100;
    self.maxoutOverride = self.rezDecayOverride = true;
}

// Runs ahead of timeFullMeter, so the `breakAttack` set here also spares a full meter for this
// frame.
void sustainCounter(Player& self) {
    if (!self.dashCounter) {
        self.counterKO = false;
        return;
    }
    self.state = PLAYER_STATE_ATTACK;
    resetAttackStaling(self);
    self.iFrames = self.breakAttack = self.cancelOverride = true;
}

void coolOff(Player& self) {
    // The count is lost even when the next line spares the meter, as it does during an attack.
    self.comboCount = 0;
    if (self.revived || self.state == PLAYER_STATE_ATTACK || self.fullRez()) return;
    if (self.minRezLevel >= 1 && self.rezPercent > 50) {
        self.rezPercent = 50;
    } else if (self.rezPercent > rezFloor(self) && everyNth(self, 30)) {
        // One point every 30 frames: 50 percent takes 1500 frames to run out, or stops after 750
        // at a floor of 25.
        --self.rezPercent;
    }
}

void keepCombo(const Player& self) {
    if (self.rezPercent > 0) ++score().rezTime;
}

// Ever faster, so that standing about loses a full meter in ten seconds.
void drainFullMeter(Player& self) {
    constexpr int rezMaxedDecayTickFrames = 4;
    constexpr Real fastestDrain = 2.5;

    if (everyNth(self, rezMaxedDecayTickFrames)) {
        // Nine ticks in ten add 0.0075 to the drain and the tenth adds 0.03, which makes 0.0975
        // every 40 frames.
        const Real growth = everyNth(self, 10 * rezMaxedDecayTickFrames) ? 2 : 0.5;
        if (self.frames > 0) self.rezMaxedTimeDecay += growth * self.rezMaxedBaseDecay;
        // Stopped time holds the meter but not the growth, so the drain goes on at a higher rate
        // afterwards.
        if (!self.timeStopped && !self.rezPermaMax) {
            self.rezMaxedTimeDecay = min(self.rezMaxedTimeDecay, fastestDrain);
            self.rezMaxedTimePercent -= self.rezMaxedTimeDecay;
        }
    }
    self.rezMaxedTimePercent = min(self.rezMaxedTimePercent, 100);

    // During an attack the time left may sit below 0; the meter falls once the attack is over.
    if (self.rezMaxedTimePercent > 0 || self.state == PLAYER_STATE_ATTACK) return;
    self.rezPercent = rezFloor(self);
    crossSparks(self, randomRange(0, 90));
    playSound(snModeReset);
}

void timeFullMeter(Player& self) {
    const bool inControl = self.hasControl && self.noControlFrames <= 0;
    const bool spared =
        self.rezDecayOverride || game().roomType == ROOM_TYPE_HUB || self.revived || self.breakAttack || self.dashDodge;
    if (!inControl || self.atGoal) self.rezMaxedTimeDecay = 0;
    if (!self.fullRez()) {
        self.rezMaxedTimeDecay = self.rezMaxedBaseDecay;
        self.rezMaxedTimePercent = 100;
    } else if (inControl && !spared) {
        drainFullMeter(self);
    }

    if (self.atGoal) self.rezMaxedTimePercent = 100;
    // Reading the override also clears it, so it lasts one frame. `spared` needs its value, so
    // this has to stay below.
    if (std::exchange(self.rezDecayOverride, false)) {
        self.comboTimer = self.maxComboTime;
        self.rezMaxedTimeDecay = 0;
        atLeast(self.rezMaxedTimePercent, 20);
    }
}

void recoilFromParry(Player& self) {
    constexpr Real recoil = 32 * 0.33;

    leaveAfterimage(self, tints::blue, 10);
    const bool jabbing = self.attackScript == ATK_jab_1 || self.attackScript == ATK_jab_2;
    // The next step is worked out before PlayerAttackReset and written back after it, so a parried
    // jab carries on its chain.
    const int nextStage = self.attackStage + 1;
    PlayerAttackReset(self);
    if (jabbing) self.attackStage = nextStage;

    self.velX = 0;
    self.velY = self.onGround ? 0 : -recoil;
    self.addlX = -self.facingDir * recoil;
    // Reaching 100 here starts no burst by itself. announceRez finds the crossing on its next run,
    // because `lastRezPercent` is left alone.
    self.rezPercent = min(self.rezPercent + self.parryRez, 100);
}

}  // namespace

// Returns true only when the transformation has just begun. `form` is not changed here; she merely
// enters the move.
bool checkHyperForm(Player& self) {
    constexpr Real nodesNeeded = 100;

    if (self.hyperForm()) {
        sustainHyperForm(self);
        return false;
    }
    self.hyperDodgeCD = 0;
    if (!self.hyperFormUnlock || self.state != PLAYER_STATE_FREE || !self.key_up || !self.key_super_hold) return false;
    // In a hub she may transform with fewer than 100 nodes. None are taken here in either case.
    if (game().roomType != ROOM_TYPE_HUB && self.nodes < nodesNeeded) return false;
    if (cutsceneIsActive()) return false;

    self.state = PLAYER_STATE_ATTACK;
    self.elapsedATKFrames = 0;
    self.attackScript = EXATK_Transform;
    return true;
}

void payHyperNodes(Player& self, Real cost) {
    if (game().roomType != ROOM_TYPE_STAGE) return;
    // The cost is not checked against her stock: paying 30 out of 20 leaves 0, and drainNodes can
    // then end the form.
    self.nodes = max(self.nodes - cost, 0);
    playSound(snEXNodeCost);
    if (self.nodes <= lowNodes) restartSound(snEXNodeWarning);
    scatterLostNodes(self, cost, {.minX = 10, .maxX = 20, .minY = 10, .maxY = 20});
}

void showHyperAura(Player& self) {
    if (!self.hyperForm() || self.state != PLAYER_STATE_FREE) return;
    // Without the check for an existing aura, each call during flight would add another.
    if (self.hyperFlight && !any<fxHyperFlightAura>()) spawn<fxHyperFlightAura>(self.x, self.y, self.depth + 10);
    if (!everyNth(self, 60)) return;
    effectOn(self, choose({sExceedLightning1, sExceedLightning2, sExceedLightning3, sExceedLightning4}),
             {.follow = self, .scaleX = self.facingDir, .scaleY = self.scaleY, .rotation = self.rotation});
}

void rewardParry(Player& self) {
    // The flag is cleared even if she is no longer attacking, so an old parry cannot reward a
    // later move.
    if (!std::exchange(self.parryTriggered, false) || self.state != PLAYER_STATE_ATTACK) return;

    const bool mirror = self.attackScript == SPATK_OrbitalMirror, spin = self.attackScript == SPATK_MeteorSpin;
    if (!self.hyperForm()) {
        PlayerRestoreDashes(self.breakAttack ? self.maxDashes : 1);
        if (!mirror && !spin) recoilFromParry(self);
    }
    // Takes off 45 of the 60 frames, and may leave the cooldown below 0.
    if (self.hoverJumpUnlock) self.hoverJumpCD -= 0.75 * self.hoverJumpMaxCD;
    if (mirror) {
        self.animFrame = 0;
        // Puts the move back to frame 1 at the latest, so a parry replays it instead of letting it
        // run out.
        self.elapsedATKFrames = min(self.elapsedATKFrames, 1);
    }
    if (spin) self.facingDir = -self.facingDir;
}

void keepRezFloor(Player& self) {
    if (self.minRezLevel >= 3) atLeast(self.rezPercent, rezFloor(self));
}

void updateRezAndCombo(Player& self) {
    const bool gliding = self.form == PLAYER_FORM_WIND && !self.closeToGround;
    if (!self.atGoal && !gliding) countDown(self.comboTimer);
    averageRez(self);
    if (self.minRezLevel == 4) atLeast(self.rezPercent, 40);

    if (!self.maxoutOverride && !self.cutscene && !self.rezPermaMax) announceRez(self);
    self.maxoutOverride = false;
    // Copied only after announceRez has compared the two. A mark passed while announcing is held
    // off is not made up for later.
    self.lastRezPercent = self.rezPercent;
    if (self.rezPermaMax || self.hyperForm()) pinRez(self);
    sustainCounter(self);

    if (self.atGoal || self.comboTimer > 0) {
        keepCombo(self);
    } else {
        coolOff(self);
    }
    timeFullMeter(self);
    // Comes last so that it overrules any drain above.
    if (self.revived) {
        self.rezPercent = self.rezMaxedTimePercent = 100;
        self.HP = 1;
    }
}

void updateStaling(Player& self) {
    if (self.rezFactor <= 0.05) self.rezFactor = 0;
    self.rezPercent = clamp(self.rezPercent, 0, 100);
    // Closing the window here also skips the chain check below.
    if (self.repeatAttacks >= self.repeatMaxAttacks && !self.fullRez()) self.rezFactor = self.seriesTimer = 0;

    countDown(self.repeatAttackResetTimer);
    if (self.repeatAttackResetTimer <= 0) {
        resetAttackStaling(self);
        self.lastAttack = {};
    }

    if (self.seriesTimer > 0) {
        // The check precedes the countdown, so a window of 12 covers 12 frames, and `series` turns
        // false at the end of the twelfth.
        if (self.state == PLAYER_STATE_FREE) PlayerChainAttackCheck(self);
        --self.seriesTimer;
    }
    self.series = self.seriesTimer > 0;
}

}  // namespace qp
