// Daruv's shrine in Everfrozen: the mirror of ice that freezes Pyxa and draws her through, the frost she breaks before
// the fight, and the breather after Daruv's first KO. The rows of "CUT_TD4-D1", "CUT_TD4-B1" and "CUT_TD4-B2" call
// the later steps.
#include "art/fx/common.h"
#include "bosses/forte_rings.h"
#include "core/audio/music.h"
#include "core/backdrop/distorter.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/goto.h"
#include "enemies/step.h"
#include "gimmicks/warps/teleport.h"
#include "music/tunes.h"
#include "player/player.h"
#include "rivals/daruv/daruv.h"
#include "sound/enemies.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

constexpr Real mirrorX = 2000;  // where the mirror stands in the ice, and she is drawn to it

void freeze(oPlayer& pyxa, Real frames) {
    pyxa.status = PLAYER_STATUS_FROZEN;
    pyxa.statusTimer = frames;
}

// She stands still and ready, her stun gone.
void calm(oDaruv& daruv) {
    daruv.stunTime = 0;
    daruv.freezeStun = false;
    daruv.freezeStunTime = 0;
    rearm(daruv);
    daruv.state = ENEMY_STATE_FREE;
}

void shatter(const oPlayer& pyxa) {
    playSound(snPunchBreak);
    screenFlash(true);
    screenShake(10, 10);
    createEffectImpactBeams(pyxa, pyxa.x, pyxa.y, 10, 0, 360);
}

// The arena camera lets go, and the view goes back to the arena's own framing.
void releaseArenaCamera() {
    camArenaDialogueEnd();
    oCamera& eye = camera();
    eye.follow = nearest<oCameraFocus>(eye.x, eye.y);
}

void removeRipples() {
    for (oBGDistorter& distorter : each<oBGDistorter>()) {
        distorter.active = false;
        destroy(distorter);
    }
}

// The mirror takes her: the portal nearest the view fires as though she had stepped into it, and carries her on.
void throughTheMirror() {
    oPlayer* pyxa = first<oPlayer>();
    const oCamera& eye = camera();
    trig_portal* portal = nearest<trig_portal>(eye.x, eye.y);
    if (pyxa && portal) {
        const Real x = pyxa->x, y = pyxa->y;
        const auto area = portal->box();
        pyxa->x = (area.left + area.right) / 2;
        pyxa->y = (area.top + area.bottom) / 2;
        portal->step();
        pyxa->x = x;
        pyxa->y = y;
    }
    if (pyxa) pyxa->status = PLAYER_STATUS_NONE;
    removeRipples();
    for (oForteBGDistorter& forte : each<oForteBGDistorter>()) forte.active = false;
    for (oForteRingsController& rings : each<oForteRingsController>()) rings.active = false;
}

void mirrorShows() {
    showLayer("ArenaFake");
    showLayer("ArenaP2", false);
}

void CUT_TD4_D1_End() {
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_TD4_D1_End;
    screenShake(20, 20, 90);
    if (textboxIsOpen()) return;

    cutsceneDeactivate();
    stopMusic();
    playSound(snPunchBreak);
    throughTheMirror();
}

}  // namespace

// --- The mirror ---

void CUT_TD4_D1() {
    constexpr Real walkFrames = 45;
    fadeSound(mTritiumAct4_Intro, 0, 1);
    // Outside the story nobody talks here: the mirror takes her at once. The runner would skip into the freeze, which
    // has no skip of its own, and the scene would never end.
    if (isAlternateGameMode()) {
        cutsceneDeactivate();
        mirrorShows();
        throughTheMirror();
        return;
    }
    const Real t = sceneFrame(CUT_TD4_D1, CUT_TD4_D1_3);
    if (t < walkFrames) {
        if (const oPlayer* pyxa = first<oPlayer>()) PlayerGotoPosition(mirrorX, pyxa->y, {10, 2, 4, 6});
    } else if (t == walkFrames) {
        start_dialogue(cutscene(), "CUT_TD4-D1");
        cutscene().cutsceneScript = {};
    }
}

void CUT_TD4_D1_2() { playMusic(mBossPreIntro); }
REGISTER_COMMAND(CUT_TD4_D1_2);

void CUT_TD4_D1_3() {
    constexpr Real freezeFrame = 6, mirrorFrame = 66, leaveFrame = 96;
    const Real t = sceneFrame(CUT_TD4_D1_3);
    if (t < freezeFrame) holdSceneAt(0);
    if (t == freezeFrame) {
        stopMusic();
        screenShake(10, 10);
        screenFlash(true);
        playSound(snPunchBreak);
        if (oPlayer* pyxa = first<oPlayer>()) {
            createEffectImpactBeams(*pyxa, pyxa->x, pyxa->y, 10, 0, 360);
            freeze(*pyxa, 99999);
        }
    }
    if (t == mirrorFrame) {
        mirrorShows();
        start_dialogue(cutscene(), "CUT_TD4-D1B");
    }
    if (t >= leaveFrame && !textboxIsOpen()) cutscene().cutsceneScript = CUT_TD4_D1_End;
}
REGISTER_COMMAND(CUT_TD4_D1_3);

// --- Before the fight: she breaks the frost ---

void CUT_TD4_B1_End() {
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_TD4_B1_End;
    if (textboxIsOpen()) return;

    cutsceneDeactivate();
    releaseArenaCamera();
    if (const oPlayer* pyxa = first<oPlayer>()) {
        if (oArena* arena = nearest<oArena>(pyxa->x, pyxa->y)) arena->arenaPreCutscene = false;
    }
    removeRipples();
}
REGISTER_COMMAND(CUT_TD4_B1_End);

void CUT_TD4_B1() {
    constexpr Real breakFrame = 69, talkFrame = 144;
    constexpr int debris = 20;
    game_cutscene& runner = cutscene();
    runner.cutsceneActive = true;
    runner.cutsceneScript = CUT_TD4_B1;
    runner.skipScript = CUT_TD4_B1_End;
    const Real t = runner.cutsceneFrames;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;

    if (t < breakFrame) {
        pyxa->face(1);
        freeze(*pyxa, 2);
        if (t == 0) {
            for (oBGDistorter& distorter : each<oBGDistorter>()) distorter.active = true;
        } else {
            screenShake(5, 5);
        }
    } else if (t == breakFrame) {
        for (oBGDistorter& distorter : each<oBGDistorter>()) distorter.active = false;
        pyxa->status = PLAYER_STATUS_NONE;
        pyxa->statusTimer = 0;
        createEffectDebris(pyxa->x, pyxa->y, pyxa->depth - 1, sDebris, debris,
                           {.minVelX = -10, .maxVelX = 10, .minVelY = -10, .maxVelY = -5});
        shatter(*pyxa);
    } else if (t >= talkFrame && !touching<trig_portal>(*pyxa)) {
        runner.cutsceneScript = {};
        camArenaDialogue();
        for (oDaruv& daruv : each<oDaruv>()) daruv.facingDir = -1;
        start_dialogue(runner, "CUT_TD4-B1");
    }
}

// --- Her first KO ---

void CUT_TD4_B2() {
    constexpr Real talkFrame = 60;
    game_cutscene& runner = cutscene();
    stopMusic();
    for (oDaruv& daruv : each<oDaruv>()) {
        daruv.HP = 5;
        daruv.addlX = daruv.addlY = 0;
        calm(daruv);
    }
    runner.cutsceneActive = true;
    runner.cutsceneScript = CUT_TD4_B2;
    runner.skipScript = {};
    if (runner.cutsceneFrames >= talkFrame) {
        camArenaDialogue();
        start_dialogue(runner, "CUT_TD4-B2");
        runner.skipScript = CUT_TD4_B2_End;
        runner.cutsceneScript = {};
    }
}

void CUT_TD4_B2_2() {
    game_cutscene& runner = cutscene();
    if (runner.cutsceneScript != Script<>{CUT_TD4_B2_2}) {
        for (oForteRingsController& rings : each<oForteRingsController>()) rings.active = true;
        runner.cutsceneScript = CUT_TD4_B2_2;
    }
    for (oDaruv& daruv : each<oDaruv>()) calm(daruv);
    screenShake(20, 20, 90);
}
REGISTER_COMMAND(CUT_TD4_B2_2);

void CUT_TD4_B2_End() {
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_TD4_B2_End;
    releaseArenaCamera();
    if (textboxIsOpen()) return;

    cutsceneDeactivate();
    const oPlayer* pyxa = first<oPlayer>();
    oDaruv* daruv = pyxa ? nearest<oDaruv>(pyxa->x, pyxa->y) : first<oDaruv>();
    if (daruv) divaAfterMidFightScene(*daruv, daruv->restingSprite);
}
REGISTER_COMMAND(CUT_TD4_B2_End);

}  // namespace qp
