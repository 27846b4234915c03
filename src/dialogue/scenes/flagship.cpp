// Zavo on the deck of her flagship: she comes down hooded in a beam, shows her face and talks, and lands to fight; she
// takes stock after her first KO, and bows out after her second. The rows of her talks call the later steps.
#include "art/rivals/zavo/storm.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/textbox.h"
#include "enemies/attacks/laser.h"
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

// --- Her first KO ---

oZavo* zavoNearPlayer() {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa ? nearest<oZavo>(pyxa->x, pyxa->y) : first<oZavo>();
}

// Once the talk has closed, the "FORTE" transition carries the fight on into her second arena.
void CUT_ND4_B3_End() {
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_ND4_B3_End;
    if (textboxIsOpen()) return;

    runner.cutsceneScript = {};
    runner.cutsceneActive = false;
    oZavo* zavo = zavoNearPlayer();
    if (zavo) divaAfterMidFightScene(*zavo, zavo->restingSprite);
}
REGISTER_COMMAND(CUT_ND4_B3_End);

// --- Her second KO ---

// However soon the talk closes, she is gone with the scene in a beam.
void CUT_ND4_B4_End() {
    constexpr Real goneFrame = 10;
    game_cutscene& runner = cutscene();
    if (runner.cutsceneScript != Script<>{CUT_ND4_B4_End}) {
        runner.cutsceneScript = CUT_ND4_B4_End;
        runner.cutsceneFrames = 0;
        for (const oZavo& zavo : each<oZavo>()) createTeleportLaser(zavo, zavo.x, zavo.box().bottom, sZavoBeam);
    }
    if (runner.cutsceneFrames == goneFrame) destroyAll<oZavo>();
    if (textboxIsOpen()) return;

    destroyAll<oZavo>();
    camera().followLock = {};
    playMusic(the<game_sound>().mainBGM);
    runner.cutsceneActive = false;
    runner.cutsceneFrames = 0;
    runner.cutsceneScript = {};
    cutsceneDeactivate();
    game().canPause = true;
}
REGISTER_COMMAND(CUT_ND4_B4_End);

}  // namespace

void CUT_ND4_B3() {
    constexpr Real talkFrame = 60, hop = -10;
    game_cutscene& runner = cutscene();
    stopMusic();
    runner.cutsceneActive = true;
    runner.skipScript = {};
    if (runner.cutsceneScript != Script<>{CUT_ND4_B3}) {
        runner.cutsceneScript = CUT_ND4_B3;
        if (oPlayer* pyxa = first<oPlayer>()) {
            pyxa->velX = 0;
            pyxa->velY = hop;
        }
    }
    if (any<oZavo>()) cutsceneBossResetNeutral(kind<oZavo>);
    for (oZavo& zavo : each<oZavo>()) divaStandAtEase(zavo);
    if (runner.cutsceneFrames < talkFrame) return;
    start_dialogue(runner, "CUT_ND4-B3");
    runner.skipScript = CUT_ND4_B3_End;
    runner.cutsceneScript = {};
}

void CUT_ND4_B4() {
    constexpr Real followFrame = 4, talkFrame = 60, zoom = 0.5;
    game_cutscene& runner = cutscene();
    if (any<oZavo>()) cutsceneBossResetNeutral(kind<oZavo>);
    for (oZavo& zavo : each<oZavo>()) {
        zavo.facingDir = -1;
        if (trigCameraFocus* area = touching<trigCameraFocus>(Probe::point(zavo.x, zavo.y)))
            area->cutsceneOverride = false;
    }
    oCamera& view = camera();
    view.zoom = view.currentZoom = zoom;
    stopMusic();
    runner.cutsceneActive = true;
    runner.skipScript = {};
    if (runner.cutsceneScript != Script<>{CUT_ND4_B4}) {
        runner.cutsceneScript = CUT_ND4_B4;
        runner.cutsceneFrames = 0;
    }
    const oPlayer* pyxa = first<oPlayer>();
    if (runner.cutsceneFrames == followFrame && pyxa) view.follow = nearest<oCameraFocus>(pyxa->x, pyxa->y);
    if (runner.cutsceneFrames < talkFrame) return;
    if (oCameraFocusCut* marker = nearest<oCameraFocusCut>(view.x, view.y)) {
        view.followLock = view.followH = view.followV = view.follow = *marker;
    }
    start_dialogue(runner, "CUT_ND4-B4");
    runner.skipScript = CUT_ND4_B4_End;
    runner.cutsceneScript = {};
}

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
