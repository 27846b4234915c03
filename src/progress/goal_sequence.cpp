/*
 * Plays what follows the touch of a goal, in two parts that are each called once a frame.
 * goalStuff stills the stage, takes control of her, pays the bonus as nodes and, late in its
 * countdown, banks and saves the total where room and mode allow. showStageClear then holds her in
 * place, shows the score and counts down the transition. Flags kept between frames guard the steps
 * that must happen only once.
 */
#include "progress/goal_sequence.h"

#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/pickups/node.h"
#include "progress/modes.h"
#include "progress/saves.h"
#include "progress/score.h"
#include "progress/title_card.h"
#include "sound/common.h"
#include "stage/checkpoint_record.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// Only she, her afterimages and the camera go on moving.
void stillTheStage() {
    constexpr Real stillFrames = 120;
    stopMusic();
    holdLevelTimer(true);
    game_system& system = game();
    system.cutsceneSkip = system.canPause = false;
    system.globalShader = GLOBAL_SHADER_NONE;
    system.levelCleared = true;
    // Set again each frame, so that afterimages made since the last one pass through the hitstop
    // too.
    for (fx_trail& trail : each<fx_trail>()) trail.hitstopIgnore = true;
    globals().hitstopFrames = stillFrames;
}

// A boss rush moves on at each KO instead.
void aimAtNextStageOfRun(GoalSequence& self) {
    ModeRun& run = game();
    if (!isAlternateGameMode() || isBossRush() || run.modeStageIdxAdded) return;
    if (run.modeStageIdx >= std::ssize(run.modeStageList)) return;
    const bool lastStage = run.modeStageIdx + 1 == std::ssize(run.modeStageList);
    // In a run of three stages, index 0 becomes 1 and aims at the second; index 2 is the last, so
    // it stays and the target is the mode select.
    self.target = lastStage ? Room::modeSelect : run.modeStageList[++run.modeStageIdx];
    run.modeStageIdxAdded = true;
    resetCheckpoints();
}

void celebrate(const GoalSequence& self, const Player& pyxa) {
    screenShake(20, self.timer);
    playSound(snStart);
    if (self.goalInPlace || self.freezePlayer) return;
    createEffect(pyxa.x, pyxa.y, pyxa.depth - 1, sBoostBurst, {.scale = 2});
    createEffect(pyxa.x - 32, pyxa.y, pyxa.depth + 1, sSpeedRing, {.scale = 3});
    if (pyxa.onGround && pyxa.state == PLAYER_STATE_FREE)
        createEffect(pyxa.x, pyxa.box().bottom, pyxa.depth + 1, sDust);
}

void takeOver(oPlayer& pyxa) {
    // A gimmick keeps its hold on her; any other state is broken off. Gravity is restored here
    // first, because the ground check below may then set it to 0.
    if (pyxa.state != PLAYER_STATE_FREE && pyxa.state != PLAYER_STATE_GIMMICK) {
        PlayerDashReset(pyxa);
        PlayerAttackReset(pyxa);
        pyxa.grav = pyxa.baseGrav;
        pyxa.state = PLAYER_STATE_FREE;
    }
    pyxa.hitstopIgnore = true;
    if (pyxa.onGround) pyxa.grav = 0;
    pyxa.dashSpeed = 0;
    pyxa.jetForceOnscreen = false;
    pyxa.face(1);
    pyxa.zeroHorzDir = pyxa.forceDir = 1;
}

void runOff(Player& pyxa) {
    if (pyxa.state != PLAYER_STATE_GIMMICK) pyxa.overrideSprite = player_anim_run_fastest;
    pyxa.velX = pyxa.addlX = pyxa.walkSpeed * 2;
    if (pyxa.atReactorGoal) PlayerCollisionMove(pyxa);
    pyxa.forceRun = true;
}

// Nothing that she has can be lost or run down from here on.
void keepSafe(Player& pyxa) {
    pyxa.recoveryFrames = 99'999'999;
    pyxa.iFrames = true;
    pyxa.comboTimer = pyxa.maxComboTime * 32;
    pyxa.hyperNodeTick = false;
    pyxa.hasControl = false;
    pyxa.grindForceMute = true;
    stopSound(snGrinding);
}

void beamOut(Player& pyxa) {
    if (pyxa.visible) createEffect(pyxa.x, pyxa.y, pyxa.depth - 1, sTeleport);
    PlayerFreeze();
    pyxa.visible = false;
    pyxa.state = PLAYER_STATE_GIMMICK;
    pyxa.gimmickScript = PlayerGimmick_GenericFreezeState;
}

void runOut(const GoalSequence& self, oPlayer& pyxa) {
    takeOver(pyxa);
    if (!self.goalInPlace && !self.teleportPlayer) runOff(pyxa);
    keepSafe(pyxa);
    if (self.freezePlayer) PlayerFreeze();
    if (self.teleportPlayer) beamOut(pyxa);
}

// A node a frame. The countdown waits for the last, so that all have reached her before they are banked.
void payBonus(GoalSequence& self) {
    if (isAlternateGameMode() || !self.scoreRecorded || self.nodesSaved || self.bonusNodes >= score().fullBonus) return;
    // Each bonus node winds the countdown back to its start. goalStuff still takes 1 off
    // afterwards, so the next frame finds 99.2, not 100.2, and does not repeat the first frame's
    // work.
    self.timer = self.maxTimer;
    const Real velX = randomInt(-15, 15), velY = randomInt(-30, -8);
    spillNode(self.x, self.y, self.depth - 1, velX, velY);
    ++self.bonusNodes;
}

// Called each frame once the run-out is over; nodesSaved lets the total in once. With 180 held and
// a full score of 200, 200 are banked.
void bankNodes(GoalSequence& self, Real held) {
    if (isAlternateGameMode() || game().roomType != ROOM_TYPE_STAGE || self.nodesSaved) return;
    // Bonus nodes that chase her out of the room never arrive, but she is owed the total that the screen shows.
    game().nodeBank += max(held, score().fullScore);
    self.nodesSaved = true;
    SaveCurrentFile();
}

void beginStageClear(Sound clearMusic) {
    constexpr int screenFrames = 540, finalScreenFrames = 720, passingFrames = 15;
    stopMusic();
    // Between the stages of a run the screen lasts 15 frames, without the clear music; the final
    // level gets the full length.
    if (isAlternateGameMode() && !altModeFinalLevel()) {
        game().transTimer = passingFrames;
        return;
    }
    playSound(clearMusic, {.gain = the<game_sound>().musicVol});
    game().transTimer = here().finale ? finalScreenFrames : screenFrames;
}

// Takes back the hitstopIgnore given in the run-out, so that the hitstop raised by showStageClear
// holds her as well.
void holdStill(Player& pyxa) {
    PlayerButtonReset(pyxa);
    pyxa.hasControl = pyxa.dashDodge = pyxa.timeStopped = pyxa.hitstopIgnore = false;
    pyxa.iFrames = true;
    pyxa.recoveryFrames = 999;
}

}  // namespace

void goalStuff(GoalSequence& self) {
    oPlayer* pyxa = first<oPlayer>();
    stillTheStage();
    if (self.timer == self.maxTimer) {
        aimAtNextStageOfRun(self);
        if (pyxa) celebrate(self, *pyxa);
    }
    if (!self.active) {
        if (pyxa) runOut(self, *pyxa);
        // True in the last tenth of the countdown: from 100.2 in steps of 1, 10.2 is still too
        // high and 9.2 ends the run-out.
        self.active = self.timer <= self.maxTimer / 10;
        if (self.active) destroyAll<fx_trail>();
        if (!self.active) payBonus(self);
    }
    // After the run-out's own work, so that the frame that ends it banks already.
    if (self.active) bankNodes(self, pyxa ? pyxa->nodes : 0);
    --self.timer;
}

void showStageClear(GoalSequence& self) {
    raiseHitstop(10);
    game().canPause = false;
    // The exchange returns the flag's old value, so the music and the length are not set again
    // while it stays true.
    if (!std::exchange(the<game_level>().clearingStage, true)) beginStageClear(self.clearMusic);
    --game().transTimer;
    if (oPlayer* pyxa = first<oPlayer>()) holdStill(*pyxa);
    score().active = score().visible = true;
}

}  // namespace qp
