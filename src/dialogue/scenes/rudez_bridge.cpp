// Rudez on her bridge: a word before the fight, which ends in her changing into her fighting form; a parting line when
// she is beaten; and at the goal, the shadow of Zevuv, who has been watching them both.
#include "art/dialogue/cast.h"
#include "core/audio/music.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "core/effects/screen.h"
#include "dialogue/cast/actors.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "music/tunes.h"
#include "rivals/rudez/rudez.h"
#include "sound/common.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"

namespace qp {

// --- Before the fight ---

void CUT_NYABOSS_START() {
    game_cutscene& runner = cutscene();
    // Naming itself as the running script lets the runner call this step again while the textbox
    // is still open, so everything below waits for the talk to close, whether its last row or the
    // skip led here.
    runner.cutsceneScript = CUT_NYABOSS_START;
    runner.cutsceneActive = true;
    if (textboxIsOpen()) return;

    cutsceneDeactivate();
    for (oRudez& rudez : each<oRudez>()) {
        rudez.elapsedATKFrames = 0;
        rudez.state = ENEMY_STATE_ATTACK;
        rudez.attackScript = NYA_Intro2;
        // Called here as well as stored, so the intro's first step runs at once, with the attack
        // count already back at 0.
        NYA_Intro2(rudez);
    }
    for (oArena& arena : each<oArena>()) {
        arena.arenaPreCutscene = false;
        arena.arenaPreCutsceneScript = {};
    }
}
REGISTER_COMMAND(CUT_NYABOSS_START);

void CUT_RUDEZ_1() {
    game_cutscene& runner = cutscene();
    runner.skipScript = CUT_NYABOSS_START;
    runner.cutsceneActive = true;
    // Repeated calls stop here, or each would open the talk anew; the skip and the active flag are
    // still renewed.
    if (runner.cutsceneScript == Script<>{CUT_RUDEZ_1}) return;
    runner.cutsceneScript = CUT_RUDEZ_1;
    start_dialogue(runner, "DIA_RUDEZ-D1");
}

// --- Beaten ---

void CUT_RUDEZ_2() { start_dialogue(cutscene(), choose({"DIA_RUDEZ-D2-1", "DIA_RUDEZ-D2-2", "DIA_RUDEZ-D2-3"})); }

// --- At the goal ---

namespace {

void showShadows(bool shown) {
    for (oZevuv_Cutscene& him : each<oZevuv_Cutscene>()) {
        him.sprite = sZevuvCrossArms_black;
        him.visible = shown;
        him.scaleX = 1;
    }
}

// Frees the camera from every focus area, then pins all its follow targets to the marker nearest
// to where the view is now.
void lookAtTheCutMarker() {
    for (trigCameraFocus& area : each<trigCameraFocus>()) area.cutsceneOverride = false;
    oCamera& eye = camera();
    eye.followOffY = eye.tempOffsetY = 0;
    const Target marker = nearest<oCameraFocusCut>(eye.x, eye.y);
    eye.follow = eye.followLock = eye.followV = eye.followH = marker;
}

}  // namespace

// Steps tested with == run once only if the count passes their frame without resting on it. The
// hold at 175 falls between the talk at 150 and the farewell at 180, on a frame no step tests for.
void CUT_RUDEZ_GOAL() {
    constexpr Real darkenFrame = 80, flashFrame = 90, talkFrame = 150, holdFrame = 175, goneFrame = 180, endFrame = 240;
    // The darkening far outlasts the 240-frame scene, so cancelBGDarken at frame 180 is what lifts
    // it.
    constexpr Real darkness = 0.7, untilLifted = 5999940;
    const Real t = sceneFrame(CUT_RUDEZ_GOAL);
    if (t == 0) {
        bgForceStopScroll(true);
        lookAtTheCutMarker();
    }
    if (t == darkenFrame) darkenBackground(untilLifted, darkness);
    if (t == flashFrame) {
        screenFlash();
        darkenBackground(untilLifted, darkness);
        playMusic(mZevuvShadow);
        showShadows(true);
    }
    if (t == talkFrame) start_dialogue(cutscene(), "CUT_RUDEZ-GOAL");
    holdSceneAt(holdFrame);
    if (t == goneFrame) {
        cancelBGDarken();
        screenFlash();
        playSound(snWooshBreak);
        stopMusic();
        showShadows(false);
    }
    if (t >= endFrame) {
        cutsceneDeactivate();
        // With no goal in the room, the scene still ends, but no transition starts.
        if (const oGoal* goal = first<oGoal>()) SlideTrans(goal->target);
    }
}

}  // namespace qp
