// Zizu at the top of the heat core: she sheds her heat and shows her true form before the fight, breathes again after
// her first KO, and bows out after her second. The rows of "CUT_HD4-B3" and "CUT_HD4-B4" call the ends of the last two.
#include "art/dialogue/props.h"
#include "art/fx/common.h"
#include "art/rivals/zizu/zizu.h"
#include "bosses/arena_portals.h"
#include "core/audio/music.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "core/effects/screen.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/attacks/laser.h"
#include "enemies/step.h"
#include "player/player.h"
#include "rivals/zizu/heat_zone.h"
#include "rivals/zizu/zizu.h"
#include "sound/bosses/vavezirov.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// She stands and waits, facing the way Pyxa comes in.
void standReady(oZizu& zizu) {
    // The scenes repeat this on each frame they hold her, so a state or a turn that she picks up
    // between two frames doesn't last.
    zizu.state = ENEMY_STATE_FREE;
    rearm(zizu);
    zizu.facingDir = -1;
}

// The lock is set in either case. With `follow` false the camera keeps the target it already has.
// The marker is the one nearest to the camera, not to Zizu.
void lockOnCutMarker(bool follow) {
    oCamera& eye = camera();
    eye.followLock = nearest<oCameraFocusCut>(eye.x, eye.y);
    if (follow) eye.follow = eye.followLock;
}

void releaseToArenaFocus() {
    oCamera& eye = camera();
    // The lock goes along with the old target, since lockOnCutMarker may have set both to the
    // scene's marker.
    eye.followLock = {};
    eye.follow = nearest<oCameraFocus>(eye.x, eye.y);
}

void beamAt(const oZizu& zizu) { createTeleportLaser(zizu, zizu.x, zizu.box().bottom, sZizuBeam); }

// The heat goes out of her in a flash, and the floor at her feet blows out both ways.
void shedHeat(oZizu& zizu) {
    constexpr Real dustOut = 48;
    constexpr int inFront = 10;
    screenFlash();
    // The zone is looked up at her own point, so one elsewhere in the room stays as it is. If she
    // stands in none, the rest of the effect still plays.
    if (oHeatZoneZizu* heat = touching<oHeatZoneZizu>(Probe::point(zizu.x, zizu.y))) {
        heat->active = false;
        heat->activeTimer = 0;
    }
    beamAt(zizu);
    screenShake(20, 20);
    playSound(snLDMDashMove);
    const Real feet = zizu.box().bottom;
    const int depth = zizu.depth - inFront;
    createEffect(zizu.x + dustOut, feet, depth, sDust, {.scaleX = -1});
    createEffect(zizu.x - dustOut, feet, depth, sDust, {.scaleX = 1});
}

// Lets the fight begin. It waits for frame 9 as well as for the box to close, so it takes that
// long even when the talk is already over, and sets her move script again on each frame until
// then.
void CUT_HD4_B1_End() {
    constexpr Real leastFrames = 9;
    const Real t = sceneFrame(CUT_HD4_B1_End);
    for (oZizu& zizu : each<oZizu>()) zizu.moveScript = AGN_ACT_Move;
    if (t < leastFrames || textboxIsOpen()) return;

    cutscene().cutsceneActive = false;
    camera().followLock = {};
    // The arena that leaves its waiting state is the one nearest to the player. Without a player
    // the flag is left alone, and the scene still ends.
    if (const oPlayer* pyxa = first<oPlayer>()) {
        if (oArena* arena = nearest<oArena>(pyxa->x, pyxa->y)) arena->arenaPreCutscene = false;
    }
    cutsceneDeactivate();
}

void CUT_HD4_B1() {
    constexpr Real talkFrame = 36;
    const Real t = sceneFrame(CUT_HD4_B1, CUT_HD4_B1_End);
    for (oZizu& zizu : each<oZizu>()) {
        zizu.state = ENEMY_STATE_FREE;
        rearm(zizu);
        zizu.moveScript = AGN_ACT_Move;
    }
    if (t == talkFrame) {
        lockOnCutMarker(false);
        for (oZizu& zizu : each<oZizu>()) zizu.facingDir = -1;
        start_dialogue(cutscene(), "CUT_HD4-B2");
    }
    // The test on t is needed because no talk has been opened before frame 36: on the closed box
    // alone, the scene would end on its first frame.
    if (t > talkFrame && !textboxIsOpen()) cutsceneSetActiveScript(CUT_HD4_B1_End);
}

}  // namespace

// --- Her first KO ---

void CUT_HD4_B2() {
    constexpr Real talkFrame = 60;
    game_cutscene& runner = cutscene();
    stopMusic();
    runner.cutsceneActive = true;
    // There is nothing to skip to until the talk opens, where the skip script is set.
    runner.skipScript = {};
    if (runner.cutsceneScript != Script<>{CUT_HD4_B2}) runner.cutsceneScript = CUT_HD4_B2;

    if (any<oZizu>()) cutsceneBossResetNeutral(kind<oZizu>);
    lockOnCutMarker(true);
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->face(1);
    for (oZizu& zizu : each<oZizu>()) {
        // Repeated on each frame up to the talk, so she starts the second half with full HP and
        // without stun or break. Her resting sprite is the one that CUT_HD4_B0 gave her when she
        // changed form.
        zizu.HP = zizu.maxHP;
        zizu.grav = 1;
        standReady(zizu);
        zizu.stunTime = zizu.breakPercent = 0;
        zizu.sprite = zizu.restingSprite;
    }
    if (runner.cutsceneFrames >= talkFrame) {
        start_dialogue(runner, "CUT_HD4-B3");
        runner.skipScript = CUT_HD4_B2_End;
        // The frame count is still past talkFrame on the next frame, so a script left in place
        // would open the talk again and again.
        runner.cutsceneScript = {};
    }
}

namespace {

// --- Her second KO ---

void toHerStart(oZizu& zizu) {
    zizu.x = zizu.xStart;
    zizu.y = zizu.yStart;
}

}  // namespace

// She teleports out. Whenever the talk closes, she is gone by then.
void CUT_HD4_B3_End() {
    constexpr Real goneFrame = 10;
    game_cutscene& runner = cutscene();
    // The first call makes this the running script and restarts the count, so the beam fires once.
    // Later calls go past this block and wait.
    if (runner.cutsceneScript != Script<>{CUT_HD4_B3_End}) {
        runner.cutsceneScript = CUT_HD4_B3_End;
        runner.cutsceneFrames = 0;
        for (const oZizu& zizu : each<oZizu>()) beamAt(zizu);
    }
    releaseToArenaFocus();
    if (runner.cutsceneFrames == goneFrame) destroyAll<oZizu>();
    if (textboxIsOpen()) return;

    // If the box closes on frame 4, she goes on frame 4, without waiting for frame 10. After frame
    // 10 there is no one left to remove.
    destroyAll<oZizu>();
    playMusic(the<game_sound>().mainBGM);
    runner.cutsceneActive = false;
    runner.cutsceneFrames = 0;
    runner.cutsceneScript = {};
    game().canPause = true;
}
REGISTER_COMMAND(CUT_HD4_B3_End);

// --- Before the fight ---

void CUT_HD4_B0() {
    constexpr Real talkFrame = 90, holdFrame = 115, teleportFrame = 120, lookFrame = 130, endFrame = 174;
    const Real t = sceneFrame(CUT_HD4_B0);
    if (t == 0) {
        stopMusic();
        lockOnCutMarker(true);
    }
    for (oZizu& zizu : each<oZizu>()) standReady(zizu);
    if (t < teleportFrame) screenShake(5, 5, 90);
    if (t == talkFrame) start_dialogue(cutscene(), "CUT_HD4-B1");
    // The hold lies 25 frames after the talk opens at 90 and five before she sheds her heat at
    // 120.
    holdSceneAt(holdFrame);
    if (t == teleportFrame) {
        for (oZizu& zizu : each<oZizu>()) shedHeat(zizu);
    }
    if (t == lookFrame) {
        for (oZizu& zizu : each<oZizu>()) {
            // Both sprites are kept on her and used after this scene: CUT_HD4_B2 puts her back
            // into the resting one, and CUT_HD4_B2_End hands on the jumping one.
            zizu.restingSprite = sZizu_idle;
            zizu.jumpingSprite = sZizu_jump;
            zizu.sprite = zizu.restingSprite;
        }
    }
    if (t >= endFrame) cutsceneSetActiveScript(CUT_HD4_B1);
}

void CUT_HD4_B2_End() {
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_HD4_B2_End;
    if (textboxIsOpen()) return;

    cutsceneDeactivate();
    const oPlayer* pyxa = first<oPlayer>();
    // Without a player there is no point to measure from, so the first one found will do. If there
    // is none at all, the camera is still released.
    oZizu* zizu = pyxa ? nearest<oZizu>(pyxa->x, pyxa->y) : first<oZizu>();
    if (zizu) divaAfterMidFightScene(*zizu, zizu->jumpingSprite);
    releaseToArenaFocus();
}
REGISTER_COMMAND(CUT_HD4_B2_End);

void CUT_HD4_B3() {
    constexpr Real talkFrame = 60;
    game_cutscene& runner = cutscene();
    // The set-up runs once: it makes the runner active and names this script, and either is enough
    // to keep later frames out.
    if (!runner.cutsceneActive && runner.cutsceneScript != Script<>{CUT_HD4_B3}) {
        runner.cutsceneFrames = 0;
        runner.cutsceneScript = CUT_HD4_B3;
        runner.cutsceneActive = true;
        runner.skipScript = {};
        for (oZizu& zizu : each<oZizu>()) {
            // She comes here from a KO. An HP of 0 is raised to 2, and a higher one is kept.
            atLeast(zizu.HP, 2);
            zizu.boomScript = {};
            EnemyFreeze(zizu);
            OGN_ArenaTransition2();
            toHerStart(zizu);
        }
        stopMusic();
    }
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->face(1);
    if (any<oZizu>()) cutsceneBossResetNeutral(kind<oZizu>);
    for (oZizu& zizu : each<oZizu>()) zizu.facingDir = -1;

    if (runner.cutsceneFrames >= talkFrame) {
        lockOnCutMarker(true);
        camera().zoom = 0.5;
        for (oZizu& zizu : each<oZizu>()) {
            // Her place is checked again just before the talk, 60 frames after the set-up first
            // put her there, and she is moved only if she is out of view.
            if (!objectOnscreen(zizu)) toHerStart(zizu);
        }
        start_dialogue(runner, "CUT_HD4-B4");
        runner.skipScript = CUT_HD4_B3_End;
        runner.cutsceneScript = {};
    }
}

}  // namespace qp
