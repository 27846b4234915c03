// Soma at the heart of Server Central. Genevict holds her arena first, and takes thirty blows before she steps out from
// behind him; she gets her breath back after her first KO, and leaves with him after her second. The rows of
// "CUT_PD4-B1" to "CUT_PD4-B5" call the steps that wait for them.
#include "art/dialogue/props.h"
#include "art/pyxa/poses.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/attacks/laser.h"
#include "enemies/goto.h"
#include "enemies/step.h"
#include "gimmicks/gimmick.h"
#include "player/player.h"
#include "rivals/soma/genevict.h"
#include "rivals/soma/soma.h"
#include "sound/enemies.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

constexpr Real talkFrame = 60;

// The step runs from now on, on the runner's count as it stands. True on the call that made it so.
bool takeOver(Script<> step) {
    game_cutscene& runner = cutscene();
    if (runner.cutsceneScript == step) return false;
    runner.cutsceneScript = step;
    return true;
}

// Opens a talk and waits for its rows, or the skip, to call the next step.
void talk(std::string_view key, Script<> skip) {
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = {};
    runner.skipScript = skip;
    camArenaDialogue();
    start_dialogue(runner, key);
}

void endScene() {
    game_cutscene& runner = cutscene();
    runner.cutsceneActive = false;
    runner.cutsceneScript = {};
    runner.cutsceneFrames = 0;
}

oSoma* somaNearPlayer() {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa ? nearest<oSoma>(pyxa->x, pyxa->y) : first<oSoma>();
}

oArena* arenaNearPlayer() {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa ? nearest<oArena>(pyxa->x, pyxa->y) : nullptr;
}

void beamAt(const Instance& who, Sprite beam) { createTeleportLaser(who, who.x, who.box().bottom, beam); }

void genevictFacesLeft() {
    for (oGenevict& genevict : each<oGenevict>()) genevict.facingDir = -1;
}

// He comes, or goes, in a beam of his own.
void beamGenevict(bool shown) {
    for (oGenevict& genevict : each<oGenevict>()) {
        beamAt(genevict, sGenevictBeam);
        genevict.invisOverride = !shown;
    }
}

void facePlayerRight() {
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->face(1);
}

}  // namespace

// --- Before the fight: Genevict holds the arena ---

void CUT_PD4_B1_End() {
    game_cutscene& runner = cutscene();
    takeOver(CUT_PD4_B1_End);
    if (textboxIsOpen()) return;
    runner.cutsceneActive = false;
    runner.cutsceneScript = {};
    camArenaDialogueEnd();
    if (oArena* arena = arenaNearPlayer()) arena->arenaPreCutscene = false;
}
REGISTER_COMMAND(CUT_PD4_B1_End);

void CUT_PD4_B1() {
    game_cutscene& runner = cutscene();
    runner.cutsceneActive = true;
    takeOver(CUT_PD4_B1);
    runner.skipScript = {};
    stopMusic();
    if (oSoma* soma = somaNearPlayer()) {
        soma->opacity = 0;
        SOM_ACT_Invisible(*soma);
    }
    if (runner.cutsceneFrames < talkFrame) return;
    genevictFacesLeft();
    talk("CUT_PD4-B1", CUT_PD4_B1_End);
}

// --- Thirty blows: he steps aside, and she steps in ---

void CUT_PD4_B2() {
    constexpr Real standOff = 64;
    game_cutscene& runner = cutscene();
    if (oArena* arena = arenaNearPlayer()) {
        arena->arenaPreCutscene = true;
        arena->arenaPreCutsceneScript = CUT_PD4_B2;
    }
    runner.skipScript = CUT_PD4_B3_End;
    runner.cutsceneActive = true;
    oPlayer* pyxa = first<oPlayer>();
    if (takeOver(CUT_PD4_B2)) {
        runner.cutsceneFrames = 0;
        for (oGenevict& genevict : each<oGenevict>()) genevict.solid = false;
        PlayerFreeze();
        if (pyxa) {
            pyxa->state = PLAYER_STATE_FREE;
            pyxa->face(1);
            pyxa->grav = 1;
        }
    }
    if (pyxa) {
        pyxa->face(1);
        pyxa->horzDir = 1;
        const oSoma* soma = first<oSoma>();
        const Real left = soma ? soma->arenaLeft : pyxa->x - standOff;
        PlayerGotoPosition(left + standOff, pyxa->y, {.rate = 10, .minSpeed = 5, .snapDist = 4, .maxSpeed = 20});
    }
    if (runner.cutsceneFrames < talkFrame) return;
    genevictFacesLeft();
    talk("CUT_PD4-B2", CUT_PD4_B3_End);
    facePlayerRight();
}

void CUT_PD4_B2_2() {
    game_cutscene& runner = cutscene();
    runner.skipScript = CUT_PD4_B3_End;
    if (takeOver(CUT_PD4_B2_2)) screenShake(40, 20);
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->overrideSprite = pyxa->rezPercent >= 100 ? pyxa_frozenMAX : pyxa_frozen;
    if (textboxIsOpen()) return;
    runner.cutsceneFrames = 0;
    CUT_PD4_B2_3();
}
REGISTER_COMMAND(CUT_PD4_B2_2);

void CUT_PD4_B2_3() {
    constexpr Real aside = 24, shownFrame = 12;
    constexpr int behind = 10;
    game_cutscene& runner = cutscene();
    runner.cutsceneActive = true;
    runner.skipScript = {};
    oSoma* soma = somaNearPlayer();
    if (takeOver(CUT_PD4_B2_3) && soma) {
        if (const oGenevict* genevict = first<oGenevict>()) soma->x = genevict->x + aside;
        soma->y = soma->yStart;
        soma->facingDir = -1;
        for (oGenevict& genevict : each<oGenevict>()) genevict.depth = soma->depth + behind;
        playSound(snPunchBreak);
        screenShake(20, 20, 90);
        beamAt(*soma, sSomaBeam);
    }
    if (runner.cutsceneFrames < shownFrame) return;
    runner.cutsceneScript = {};
    if (soma) soma->opacity = 1;
    CUT_PD4_B3();
}

void CUT_PD4_B3() {
    constexpr Real talkFrameB3 = 12;
    game_cutscene& runner = cutscene();
    runner.cutsceneActive = true;
    takeOver(CUT_PD4_B3);
    runner.skipScript = CUT_PD4_B3_End;
    if (runner.cutsceneFrames < talkFrameB3) return;
    talk("CUT_PD4-B3", CUT_PD4_B3_End);
}

// He steps out of the fight, and the arena is hers.
void CUT_PD4_B3_End() {
    takeOver(CUT_PD4_B3_End);
    for (oSoma& soma : each<oSoma>())
        EnemyGotoPosition(soma, soma.xStart, soma.y, {.rate = 5, .minSpeed = 10, .snapDist = 32});
    if (textboxIsOpen()) return;

    camArenaDialogueEnd();
    endScene();
    beamGenevict(false);
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->overrideSprite = {};
    oSoma* soma = somaNearPlayer();
    if (!soma) return;
    if (oArena* arena = touching<oArena>(Probe::point(soma->xStart, soma->yStart))) {
        arena->arenaPreCutscene = false;
        arena->type = ARENA_TYPE_BOSS;
        arena->boss = soma;
    }
    soma->x = soma->xStart;
    soma->y = soma->yStart;
    soma->opacity = 1;
    soma->intangible = soma->ultimateIntangible = false;
    soma->restFrames = 0;
    soma->iFrames = 10;
    soma->facingDir = -1;
    soma->actionScript = {};
    soma->state = ENEMY_STATE_FREE;
    soma->grav = soma->baseGrav;
    soma->showFlashing = true;
    soma->bossBarHold = false;
}
REGISTER_COMMAND(CUT_PD4_B3_End);

// --- Her first KO: a breather, and Genevict back at her side ---

void CUT_PD4_B4() {
    game_cutscene& runner = cutscene();
    stopMusic();
    runner.cutsceneActive = true;
    runner.skipScript = {};
    takeOver(CUT_PD4_B4);
    cutsceneBossResetNeutral(kind<oSoma>);
    facePlayerRight();
    for (oSoma& soma : each<oSoma>()) divaStandAtEase(soma);
    if (runner.cutsceneFrames < talkFrame) return;
    beamGenevict(true);
    talk("CUT_PD4-B4", CUT_PD4_B4_End);
}

void CUT_PD4_B4_End() {
    takeOver(CUT_PD4_B4_End);
    if (textboxIsOpen()) return;
    endScene();
    camArenaDialogueEnd();
    oSoma* soma = somaNearPlayer();
    if (soma) divaAfterMidFightScene(*soma, soma->restingSprite);
}
REGISTER_COMMAND(CUT_PD4_B4_End);

// --- Her second KO: they leave together ---

void CUT_PD4_B5() {
    game_cutscene& runner = cutscene();
    cutsceneBossResetNeutral(kind<oSoma>);
    for (oSoma& soma : each<oSoma>()) soma.facingDir = -1;
    stopMusic();
    facePlayerRight();
    runner.cutsceneActive = true;
    takeOver(CUT_PD4_B5);
    runner.skipScript = {};
    camera().zoom = camera().currentZoom = 0.5;
    if (runner.cutsceneFrames < talkFrame) return;

    beamGenevict(true);
    if (const oGenevict* genevict = first<oGenevict>()) {
        if (trigCameraFocus* focus = nearest<trigCameraFocus>(genevict->x, genevict->y))
            focus->cutsceneOverride = false;
    }
    talk("CUT_PD4-B5", CUT_PD4_B5_End);
}

// However soon the talk closes, she is gone with the scene: a Diva left standing would hold the stage for good.
void CUT_PD4_B5_End() {
    constexpr Real goneFrame = 10;
    game_cutscene& runner = cutscene();
    if (takeOver(CUT_PD4_B5_End)) {
        runner.cutsceneFrames = 0;
        if (const oSoma* soma = first<oSoma>()) beamAt(*soma, sSomaBeam);
    }
    if (runner.cutsceneFrames == goneFrame) destroyAll<oSoma>();
    if (textboxIsOpen()) return;

    camArenaDialogueEnd();
    destroyAll<oSoma>();
    for (oGenevict& genevict : each<oGenevict>()) {
        beamAt(genevict, sGenevictBeam);
        genevict.invisOverride = true;
        destroy(genevict);
    }
    playMusic(the<game_sound>().mainBGM);
    endScene();
    game().canPause = true;
}
REGISTER_COMMAND(CUT_PD4_B5_End);

}  // namespace qp
