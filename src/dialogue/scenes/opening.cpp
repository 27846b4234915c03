// A new game: Ogenna's call, waking up in her simulation, and the first dodge on the highway.
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "gimmicks/gimmick.h"

namespace qp {
namespace {

void CUT_IntroEND() {
    cutscene().cutsceneScript = CUT_IntroEND;
    if (!textboxIsOpen()) FadeTrans(Room::training_sim, 0.05, colors::white);
}
REGISTER_COMMAND(CUT_IntroEND);

// She wakes with a start.
void CUT_TutorialIntro_1() {
    camera().cutsceneActive = false;
    screenShake(20, 20);
    Player& pyxa = player();
    startGimmick(pyxa, PlayerGimmick_GenericNoControl);
    pyxa.sprite = pyxa.gimmickSprite = pyxa.overrideSprite = pyxa_frozen;
}
REGISTER_COMMAND(CUT_TutorialIntro_1);

void CUT_TutorialIntro_2() {
    player().state = PLAYER_STATE_FREE;
    player().overrideSprite = {};
}
REGISTER_COMMAND(CUT_TutorialIntro_2);

// It waits out the conversation, and is also the skip.
void CUT_TutorialIntro_END() {
    cutscene().cutsceneScript = CUT_TutorialIntro_END;
    for (oPlayer& pyxa : each<oPlayer>()) pyxa.state = PLAYER_STATE_FREE;
    if (textboxIsOpen()) return;

    cutsceneDeactivate();
    oCamera& eye = camera();
    eye.cutsceneActive = false;
    eye.cutResetTime = 0;
    eye.follow = kind<oPlayer>;
}

constexpr Real lessonOutro = 60, lessonStandstill = 30;

// After the lesson she hangs still for a moment, and then has another moment to move before time runs again.
void CUT_KS_END() {
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_KS_END;
    for (oPlayer& pyxa : each<oPlayer>()) {
        if (pyxa.dashDodge) globals().hitstopFrames = pyxa.dodgeFrames;
        if (runner.cutsceneTimer > lessonStandstill) pyxa.velX = pyxa.velY = 0;
    }
    if (runner.cutsceneTimer <= 0) runner.cutsceneScript = {};
}
REGISTER_COMMAND(CUT_KS_END);

void CUT_KS_MID() {
    cutscene().cutsceneTimer = lessonOutro;
    if (!textboxIsOpen()) return CUT_KS_END();  // skipped before its last row
    for (oPlayer& pyxa : each<oPlayer>()) {
        globals().hitstopFrames = pyxa.dodgeFrames;
        pyxa.dashDodge = true;
        pyxa.velX = pyxa.velY = 0;
    }
}

void CUT_Test_End() {
    if (sceneFrame(CUT_Test_End) == 0 || textboxIsOpen()) return;
    camCutsceneTime(0);
    cutsceneDeactivate();
}

void CUT_Test_2() {
    cutscene().cutsceneScript = CUT_Test_2;
    if (cutscene().cutsceneTimer > 0) return;
    start_dialogue(cutscene(), "CUT_TestD2");
    CUT_Test_End();
}

// Filling her meter sets off the burst.
void CUT_Test_1() {
    cutscene().cutsceneScript = CUT_Test_1;
    if (textboxIsOpen()) return;
    player().lastRezPercent = 0;
    player().rezPercent = 100;
    cutscene().cutsceneTimer = 60;
    CUT_Test_2();
}

}  // namespace

void CUT_Intro() {
    if (!transitionIsIdle()) return;
    cutscene().cutsceneScript = {};
    start_dialogue(cutscene(), "CUT_Intro").can_skip = false;
}

void CUT_TutorialIntro_0() {
    constexpr Real driftFrames = 1200, driftSlowness = 60;
    sceneFrame(CUT_TutorialIntro_0, CUT_TutorialIntro_END);
    for (oPlayer& pyxa : each<oPlayer>()) camCutsceneFocus(pyxa.x, pyxa.y, driftFrames, driftSlowness);
    camera().follow = kind<oPlayer>;
    if (!transitionIsIdle()) return;
    cutscene().cutsceneScript = CUT_TutorialIntro_END;
    start_dialogue(cutscene(), "Tutorial_Intro").can_skip = false;
}

// The runner stays inactive throughout, so she plays on until she dodges.
void CUT_KS() {
    cutscene().cutsceneScript = CUT_KS;
    for (oPlayer& pyxa : each<oPlayer>()) {
        atLeast(pyxa.rezPercent, 80);
        if (!pyxa.dashDodge) continue;
        start_dialogue(cutscene(), "ActDia_CD1-KS").ignore_timestop = true;
        cutscene().cutsceneScript = CUT_KS_MID;
    }
}

void CUT_Test_Start() {
    cutsceneSetActiveScript(CUT_Test_1);
    camCutsceneFocus(camera().x, camera().y, CameraAim::holdForever, 3);
    start_dialogue(cutscene(), "CUT_TestD1");
}

}  // namespace qp
