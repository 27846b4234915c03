// Cosmic Hazard, the last stage: its title card after Ogenna's word at the start; the scene after Zevuv's last form
// falls, in which he calls the whole sky down and Pyxa powers up into the climb; and the ending after the goal, where
// she and Zevuv meet once more and he is gone, and the white fade leads to the credits.
#include "art/bosses/zevuv/zevuv.h"
#include "art/dialogue/cast.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "core/effects/screen.h"
#include "core/transition.h"
#include "dialogue/cast/actors.h"
#include "dialogue/commands.h"
#include "dialogue/cutins/ultimate.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "finale/finale.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/hyper.h"
#include "player/doubles.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "ui/hud/level_intro.h"

namespace qp {
namespace {

void holdWhile(bool condition, Real frame) {
    // Like holdSceneAt, but for whatever the step waits on. A step held at 295 reads 296 each
    // frame, so the holds in CUT_CSH_PreQTE sit 5 frames short of the frame that acts.
    if (condition) cutscene().cutsceneFrames = min(cutscene().cutsceneFrames, frame);
}

void faceRight(Player& self) {
    self.face(1);
    self.zeroHorzDir = self.forceDir = 1;
}

oZevuv_Cutscene* zevuvInView() {
    // The nearest to the view, however far off; null if there is none.
    const oCamera& eye = camera();
    return nearest<oZevuv_Cutscene>(eye.x, eye.y);
}

void announceTheVoidStaff() {
    constexpr Real cropOffset = 347;
    const Instance* him = zevuvInView();
    // Comes first, since the setters below act on the cut-in that shows. Without Zevuv the flash
    // falls on Pyxa, so the announcement can still be made.
    createBossUltCutinFull(
        him ? *him : static_cast<const Instance&>(player()), ptZevuvUlt, ptZevuvUltFX, cropOffset,
        {"CELESTIAL VOID STAFF", "ASTRAL EDGE", "YOU DO NOT DESERVE", "THE LIFE YOU WERE GIVEN", 9999});
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bossPtEarlySprite = ptZevuvIntro;
    setBossCutinLogo(ptBlank);
    setBossCutinColors({120, 0, 155}, {64, 0, 64}, colors::black);
}

}  // namespace

// --- The title card ---

void CUT_CSH_Level_0() {
    const Real t = sceneFrame(CUT_CSH_Level_0);
    // Renewed each frame, so hitstop lasts as long as the box stays open. The runner itself stops
    // in hitstop only if hardStop is set too.
    atLeast(globals().hitstopFrames, 2);
    if (t <= 0 || textboxIsOpen()) return;

    // Cleared by hand, so play does not wait out the frames that are left.
    globals().hitstopFrames = 0;
    cutsceneDeactivate();
    displayLevelIntro("TRUE FINAL BATTLE >>", "<< COSMIC HAZARD", 150, 1, Color{138, 73, 255});
}
REGISTER_COMMAND(CUT_CSH_Level_0);

// --- Before the climb ---

void CUT_CSH_PreQTE() {
    constexpr Real talkFrame = 75, cutInFrame = 300, answerFrame = 360, fadeFrame = 480, endFrame = 495;
    const Real t = sceneFrame(CUT_CSH_PreQTE);
    if (oPlayer* pyxa = first<oPlayer>()) {
        faceRight(*pyxa);
        PlayerFreeze();
        if (t <= 3) {
            PlayerDashReset(*pyxa);
            PlayerAttackReset(*pyxa);
        }
    }
    // The count stays at 70 while a fade runs, and the talk starts five frames after it is gone.
    if (t < talkFrame) holdWhile(any<fxScreenFade>(), talkFrame - 5);
    if (t == talkFrame) start_dialogue(cutscene(), "DIA_CMH-Final1");
    // The upper bound matters: without it, the box opened at 360 would pull the count back to 295
    // and the cut-in would play again.
    if (t < cutInFrame) holdWhile(textboxIsOpen(), cutInFrame - 5);
    if (t == cutInFrame) {
        cutsceneSplashFadeOut(0.25);
        announceTheVoidStaff();
    }
    if (t > cutInFrame && t < answerFrame) holdWhile(any<oBossUltimateCutin>(), answerFrame - 5);
    if (t == answerFrame) start_dialogue(cutscene(), "DIA_CMH-Final1B");
    if (t > answerFrame && t < fadeFrame) holdWhile(textboxIsOpen(), fadeFrame - 5);
    if (t == fadeFrame) screenFade(cutscene(), 0.2, colors::white, 21);
    // This call makes the next step the runner's script, so from here on the runner calls that one
    // instead.
    if (t >= endFrame && !textboxIsOpen()) CUT_CSH_PreQTE_End();
}

void CUT_CSH_PreQTE_2() {
    // The long count only has to outlast the talk, as CUT_CSH_PreQTE_End lifts the darkness.
    constexpr Real untilLifted = 5940, darkness = 0.8;
    darkenBackground(untilLifted, darkness);
    if (oZevuv_Cutscene* him = zevuvInView()) him->sprite = sZevuv_unmaskedSummon;
}
REGISTER_COMMAND(CUT_CSH_PreQTE_2);

void CUT_CSH_PreQTE_3() {
    cutsceneSplashFadeOut(0.25);
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || !startGimmick(*pyxa, EXGimmick_FinalInvincibleStartMini)) return;
    // Her first frame is run from here and then counted, so that it is not played twice.
    EXGimmick_FinalInvincibleStartMini(*pyxa);
    ++pyxa->gimmickFrames;  // her own frame goes on from there
}
REGISTER_COMMAND(CUT_CSH_PreQTE_3);

void CUT_CSH_PreQTE_End() {
    cancelBGDarken();
    cutsceneSetActiveScript(CUT_CSH_PreQTE_End);
    if (textboxIsOpen()) return;

    // Ends the scene before looking for the player, so it is over even if there is none.
    cutsceneDeactivate();
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    if (const oFinalInvincGoto* start = first<oFinalInvincGoto>()) {
        pyxa->x = start->x;
        pyxa->y = start->y;
    }
    pyxa->state = PLAYER_STATE_GIMMICK;  // her frames go on from the burst of power
    pyxa->gimmickScript = EXGimmick_FinalInvincibility;
    // After the move, so that the view jumps to where she now stands.
    camGotoInstant(pyxa->x, pyxa->y);
}

// --- The ending ---

void CUT_CSHEnd() {
    constexpr Real fadeInFrames = 120, talkFrame = 120, holdFrame = 295, vanishFrame = 300, endFrame = 480;
    constexpr Real firstOpacity = 0.1, fadeIn = 0.015;
    game_cutscene& runner = cutscene();
    // The same test as in cutsceneSetActiveScript, written out so that her state and gimmick are
    // set on the start only.
    if (!runner.cutsceneActive || runner.cutsceneScript != Script<>{CUT_CSHEnd}) {
        runner.cutsceneActive = true;
        runner.cutsceneScript = CUT_CSHEnd;
        runner.skipScript = {};
        runner.cutsceneFrames = 0;
        if (oPlayer* pyxa = first<oPlayer>()) {
            pyxa->state = PLAYER_STATE_FREE;
            pyxa->cutscene = true;
            pyxa->gimmickScript = PlayerGimmick_GenericNoControl;
        }
    }
    PlayerFreeze();
    const Real t = runner.cutsceneFrames;

    if (t == 0) {
        oCamera& eye = camera();
        if (const oCameraFocusScene* mark = first<oCameraFocusScene>()) {
            eye.follow = *mark;
            // Current and target positions are set alike, so the camera has no distance left to
            // glide.
            eye.x = eye.xCur = eye.xTo = mark->x;
            eye.y = eye.yCur = eye.yTo = mark->y;
        }
        eye.zoom = eye.currentZoom = 0.5;
        for (oZevuv_Cutscene& him : each<oZevuv_Cutscene>()) him.silhouette = false;
    }
    if (t <= fadeInFrames) {
        // Frame 0 gives 0.115 and frame 59 gives 0.1 + 0.015 * 60 = 1, so both stand at full
        // opacity for the second half of the wait.
        const Real alph = min(1, firstOpacity + fadeIn * (t + 1));
        for (oPlayerCutscene2& her : each<oPlayerCutscene2>()) her.opacity = alph;
        for (oZevuv_Cutscene& him : each<oZevuv_Cutscene>()) him.opacity = alph;
    }
    if (t == talkFrame) start_dialogue(runner, "DIA_CMH-Final5");
    if (t > talkFrame) holdSceneAt(holdFrame);
    if (t == vanishFrame) {
        for (oZevuv_Cutscene& him : each<oZevuv_Cutscene>()) {
            // Only a Zevuv who already has this sprite vanishes; one in another pose is left as he
            // is.
            if (him.sprite != sZevuvDisappear) continue;
            him.active = true;
            him.animFrame = 0;
        }
    }
    if (t >= endFrame) CUT_CSHEnd_End();
}

void CUT_CSHEnd_End() {
    constexpr Real fadeSpeed = 0.05;
    // Clears the script, so the runner does not call CUT_CSHEnd again and the fade is asked for
    // once.
    cutsceneDeactivate();
    resetCheckpoints();
    const oGoalTrig* goal = first<oGoalTrig>();
    FadeTrans(goal ? goal->target : Room::credits, fadeSpeed, colors::white);
}

}  // namespace qp
