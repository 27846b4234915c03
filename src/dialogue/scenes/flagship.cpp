// Zavo on the deck of her flagship: she comes down hooded in a beam, shows her face and talks, and lands to fight. The
// rows of "CUT_ND4-B1" and "CUT_ND4-B2" call the later steps.
#include "core/camera/triggers.h"
#include "core/core.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/textbox.h"
#include "enemies/movement.h"
#include "enemies/step.h"
#include "player/player.h"
#include "rivals/zavo/zavo.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

void CUT_ND4_B1_3() {
    constexpr Real talkFrame = 111;
    const bool starting = cutscene().cutsceneScript != Script<>{CUT_ND4_B1_3};
    const Real t = sceneFrame(CUT_ND4_B1_3);
    if (starting) {
        for (oZavo& zavo : each<oZavo>()) {
            startAction(zavo, VYA_ACT_Summon);
            zavo.actionFrames = 0;
        }
    }
    if (t == talkFrame) start_dialogue(cutscene(), "CUT_ND4-B2");
}

bool landsAlready(const oZavo& zavo) {
    return zavo.state == ENEMY_STATE_ACTION &&
           (zavo.actionScript == EnemyScript{VYA_ACT_Summon} || zavo.actionScript == EnemyScript{VYA_ACT_Rise});
}

// From the height she was placed at, she drops into her landing.
void landFromHerPlace(oZavo& zavo) {
    constexpr Real dropSpeed = 20;
    zavo.y = zavo.yStart;
    zavo.visible = true;
    zavo.opacity = 1;
    startAction(zavo, VYA_ACT_Summon);
    zavo.actionFrames = 0;
    zavo.velY = dropSpeed;
    for (int i = 0; i < 2; ++i) EnemyCollisionMove(zavo);
    EnemyFreeze(zavo);
    if (trigCameraFocus* area = touching<trigCameraFocus>(Probe::point(zavo.x, zavo.y))) area->cutsceneOverride = true;
}

// Once the talk has closed, the scene gives way to her landing, and the fight begins when she rises.
void CUT_ND4_B1_End() {
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_ND4_B1_End;
    if (textboxIsOpen()) return;

    runner.skipScript = {};
    runner.cutsceneActive = false;
    runner.cutsceneFrames = 0;
    runner.cutsceneScript = {};
    for (oZavo& zavo : each<oZavo>()) {
        if (!landsAlready(zavo)) landFromHerPlace(zavo);
    }
    if (const oPlayer* pyxa = first<oPlayer>()) {
        if (oArena* arena = nearest<oArena>(pyxa->x, pyxa->y)) arena->arenaPreCutscene = false;
    }
    cutsceneDeactivate();
}
REGISTER_COMMAND(CUT_ND4_B1_End);

// Her first words are over: once the box has closed, she calls her fleet and lands.
void CUT_ND4_B1_2() {
    cutsceneSetActiveScript(CUT_ND4_B1_2);
    if (!textboxIsOpen()) CUT_ND4_B1_3();
}
REGISTER_COMMAND(CUT_ND4_B1_2);

}  // namespace

void CUT_ND4_B1() {
    game_cutscene& runner = cutscene();
    if (!runner.cutsceneActive || runner.cutsceneScript != Script<>{CUT_ND4_B1}) {
        cutsceneSetActiveScript(CUT_ND4_B1);
        stopMusic();
        for (oZavo& zavo : each<oZavo>()) {
            startAction(zavo, VYA_ACT_Intro);
            zavo.actionFrames = 0;
        }
    }
    runner.cutsceneActive = true;
    runner.skipScript = CUT_ND4_B1_End;
}

}  // namespace qp
