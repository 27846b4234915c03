// The Sky Fleet: the last fight over the fleet is won, and Zavo swoops down out of the sky and catches Pyxa in mid-air.
// She has her say and leaves in a beam; a laser from one of her ships knocks Pyxa into a long tumble that ends on the
// goal. The rows of "CUT_ND3-D1" call the laser, those of "CUT_ND3-D2" the tumble's end.
#include "art/enemies/impacts.h"
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/textbox.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"
#include "progress/modes.h"
#include "rivals/zavo/scene_actor.h"
#include "sound/bosses/vavezirov.h"
#include "sound/common.h"
#include "sound/enemies.h"
#include "sound/stage.h"
#include "stage/goal.h"
#include "stage/hazards/beams.h"
#include "stage/zones/zones.h"

namespace qp {
namespace {

constexpr Real arrivalFrame = 30, swoopFrame = 54, turnFrame = 75, catchFrame = 90, speechFrame = 132;
constexpr Real tumbleSpeed = 25.6, tumbleSpin = 15;
constexpr int behind = 10;

void CUT_ND3_3();
void CUT_ND3_Skip();

bool isStep(Script<> step) { return cutscene().cutsceneScript == step; }

// Marks a spot for the camera, and a zone round it that holds the camera there: at once if `inScenes`, or else once
// the scene is over.
trigCameraFocus& focusOn(const oPlayer& pyxa, Real x, Real size, bool inScenes) {
    spawn<oCameraFocus>(x, pyxa.y, pyxa.depth);
    trigCameraFocus& area = spawn<trigCameraFocus>(pyxa.x, pyxa.y, pyxa.depth);
    area.scaleX = area.scaleY = size;
    area.cutsceneOverride = inScenes;
    return area;
}

void followHer() {
    oCamera& eye = camera();
    eye.follow = kind<oPlayer>;
    eye.followH = eye.followV = {};
}

// --- The catch ---

// The camera lets go of the arena and follows her, wide enough to see Zavo come down out of the sky; it closes in
// only with the catch.
void frameTheCatch(const oPlayer& pyxa) {
    constexpr Real ahead = 96, size = 10;
    playSound(snLandMineStart);
    destroy(nearest<class_camFocus>(pyxa.x, pyxa.y));
    destroy(nearest<oCameraFocus>(pyxa.x, pyxa.y));
    followHer();
    focusOn(pyxa, pyxa.x + ahead, size, false).cameraScale = oCamera::defaultZoom;
}

void swoopIn(const oPlayer& pyxa) {
    constexpr Real aside = 160, above = 480, below = 32;
    oZavo_A3& zavo = spawn<oZavo_A3>(pyxa.x + aside, pyxa.y - above, pyxa.depth - 1);
    zavo.yTo = pyxa.y + below;
    playSound(snLDMDashMove);
}

// Her grip: Pyxa hangs frozen in it, in her plain form and out of any flight.
void caught(oPlayer& pyxa) {
    destroy(pyxa.cannonShotFX);
    pyxa.cannonShotFX = {};
    pyxa.cutscene = true;
    pyxa.hyperFlight = false;
    pyxa.grav = 0;
    pyxa.form = PLAYER_FORM_BASE;
    pyxa.gravTimer = 300;
    startGimmick(pyxa, PlayerGimmick_GenericFreezeState);
    PlayerFreeze();
    pyxa.gimmickSprite = pyxa.sprite = pyxa.rezPercent >= 100 ? sPyxaGalePoseMAX : pyxa_frozen;
    playSound(snPunchAbsorbed);
    playSound(snPunchBreak);
    createEffect(pyxa.x, pyxa.y, pyxa.depth - behind, sHitSpark, {.follow = pyxa});
}

// The blast of her catch rolls back the way she came.
void blastBehind(const oZavo_A3& zavo) {
    constexpr Real beamsBehind = 64;
    const Real ringsBehind[] = {128, 224, 320};
    for (int i = 0; i < 3; ++i) {
        createEffect(zavo.x - ringsBehind[i], zavo.y, zavo.depth - 1, sImpact, {.scaleY = Real(i + 1)});
    }
    createEffectImpactBeams(zavo, zavo.x - beamsBehind, zavo.y, 6, 135, 225);
}

// --- The tumble ---

void tumble(oPlayer& pyxa, Real shake, Real frame) {
    pyxa.ignoreCollision = true;
    pyxa.grav = 0;
    pyxa.gravTimer = 300;
    pyxa.overrideSprite = sPyxaTumble;
    pyxa.velX = pyxa.velY = tumbleSpeed;
    pyxa.rotation += tumbleSpin;
    screenShake(shake, 5);
    if (toInt(frame) % 5 == 0) createEffect(pyxa.x, pyxa.y, pyxa.depth + behind, sPuff);
}

// Puts her on the goal, which then clears the stage as if she had run into it.
void landOnTheGoal() {
    cutsceneDeactivate();
    const oGoal* goal = first<oGoal>();
    for (oPlayer& pyxa : each<oPlayer>()) {
        pyxa.overrideSprite = {};
        pyxa.rotation = 0;
        pyxa.ignoreCollision = false;
        pyxa.cutscene = false;
        pyxa.grav = pyxa.baseGrav;
        pyxa.gravTimer = 0;
        pyxa.state = PLAYER_STATE_FREE;
        if (goal) {
            pyxa.x = goal->x;
            pyxa.y = goal->y;
        }
    }
}

// The box is out of the way: Zavo has gone, and one of her ships fires.
void strike(oPlayer& pyxa) {
    constexpr Real laserOff = 640, laserLength = 100, zoneSize = 5;
    camera().zoom = oCamera::defaultZoom;
    playSound(snAEGThunder);
    screenShake(20, 10);
    pyxa.state = PLAYER_STATE_FREE;
    atLeast(pyxa.recoveryFrames, 30);
    oNitraLaser& laser = spawn<oNitraLaser>(pyxa.x - laserOff, pyxa.y - laserOff, pyxa.depth + behind);
    laser.rotation = directionOf(pyxa.x - laser.x, pyxa.y - laser.y);
    laser.scaleX = laserLength;
    focusOn(pyxa, pyxa.x, zoneSize, true);
    pyxa.overrideSprite = sPyxaTumble;
}

void CUT_ND3_3() {
    constexpr Real tumbleFrame = 7, talkFrame = 90;
    game_cutscene& runner = cutscene();
    if (!isStep(CUT_ND3_3)) {
        runner.cutsceneScript = CUT_ND3_3;
        runner.cutsceneFrames = 0;
    }
    const Real t = runner.cutsceneFrames;
    for (oPlayer& pyxa : each<oPlayer>()) {
        pyxa.ignoreCollision = true;
        pyxa.grav = 0;
        pyxa.gravTimer = 300;
        pyxa.overrideSprite = sPyxaTumble;
        if (t >= tumbleFrame) tumble(pyxa, 5, t);
    }
    if (t == talkFrame) {
        camera().zoom = oCamera::defaultZoom;
        followHer();
        start_dialogue(runner, "CUT_ND3-D2");
    }
}

void CUT_ND3_2() {
    game_cutscene& runner = cutscene();
    runner.cutsceneActive = true;
    runner.skipScript = {};  // too late to skip: the laser is on its way
    if (!isStep(CUT_ND3_2)) {
        runner.cutsceneScript = CUT_ND3_2;
        runner.cutsceneFrames = 0;
        for (oZavo_A3& zavo : each<oZavo_A3>()) {
            constexpr Real rise = 64, onward = 64;
            zavo.yTo = zavo.y - rise;
            zavo.xTo = zavo.x + onward;
            zavo.animFrame = zavo.frameCount() - 1;
            zavo.animSpeed = -1;
            zavo.loopStart = -1;
            zavo.loopEnd = 9999;
        }
    }
    for (obj_textbox& box : each<obj_textbox>()) {
        if (!box.force_auto_timer) diaForceAutoTime(12);
    }
    if (textboxIsOpen()) return;
    for (oPlayer& pyxa : each<oPlayer>()) strike(pyxa);
    CUT_ND3_3();
}
REGISTER_COMMAND(CUT_ND3_2);

void CUT_ND3_End() {
    constexpr Real leadFrames = 90, landingFrame = 180, lead = -160, zoneSize = 10;
    game_cutscene& runner = cutscene();
    if (!isStep(CUT_ND3_End)) {
        diaForceAutoTime(75);
        runner.cutsceneScript = CUT_ND3_End;
        runner.cutsceneFrames = 0;
    }
    const Real t = runner.cutsceneFrames;
    for (oPlayer& pyxa : each<oPlayer>()) {
        tumble(pyxa, 10, t);
        if (t == leadFrames) focusOn(pyxa, pyxa.x, zoneSize, false);
    }
    if (t < leadFrames) {
        camera().tempOffsetX = camera().tempOffsetY = lead;
    }
    if (!textboxIsOpen() && (t >= landingFrame || isAlternateGameMode())) landOnTheGoal();
}
REGISTER_COMMAND(CUT_ND3_End);

void CUT_ND3_Skip() {
    if (textboxIsOpen()) return;
    oCamera& eye = camera();
    if (oCameraFocus* mark = nearest<oCameraFocus>(eye.x, eye.y)) {
        eye.followLock = eye.follow = eye.followV = eye.followH = *mark;
    }
    landOnTheGoal();
}

// Spare moves for the rows of a talk on the way: a jump, and a run that takes her out of her own hands for a while.
void CUT_ND3_0() {
    for (oPlayer& pyxa : each<oPlayer>()) PlayerJump(pyxa);
}
REGISTER_COMMAND(CUT_ND3_0);

void CUT_ND3_02() {
    constexpr Real width = 80, height = 30;
    constexpr int farBehind = 100;
    for (oPlayer& pyxa : each<oPlayer>()) {
        oForceRun& run = spawn<oForceRun>(pyxa.x, pyxa.y, pyxa.depth + farBehind);
        run.scaleX = width;
        run.scaleY = height;
        zoneControlDisable& still = spawn<zoneControlDisable>(pyxa.x, pyxa.y, pyxa.depth + farBehind);
        still.scaleX = width;
        still.scaleY = height;
    }
}
REGISTER_COMMAND(CUT_ND3_02);

}  // namespace

void CUT_ND3_1() {
    game_cutscene& runner = cutscene();
    if (!isStep(CUT_ND3_1)) {
        runner.cutsceneFrames = 0;
        for (trigCameraFocus& area : each<trigCameraFocus>()) area.cutsceneOverride = true;
    }
    runner.cutsceneActive = true;
    runner.cutsceneScript = CUT_ND3_1;
    runner.skipScript = CUT_ND3_Skip;
    const Real t = runner.cutsceneFrames;

    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    pyxa->recoveryFrames = 120;
    pyxa->hasControl = false;
    PlayerFreeze();

    if (t == 1) frameTheCatch(*pyxa);
    if (t == arrivalFrame) swoopIn(*pyxa);
    for (oZavo_A3& zavo : each<oZavo_A3>()) {
        if (t == swoopFrame) zavo.yTo = pyxa->y;
        if (t >= 2 && t < turnFrame) {
            zavo.loopStart = 0;
            zavo.loopEnd = 1.67;
        }
        if (t == turnFrame) zavo.animFrame = 2;
        if (t >= turnFrame && t <= 101) {
            zavo.loopStart = zavo.frameCount() - 2;
            zavo.loopEnd = zavo.frameCount() - 1;
        }
        if (t == catchFrame) blastBehind(zavo);
    }
    if (t == catchFrame) {
        stopMusic();
        camera().zoom = oCamera::defaultZoom;
        screenShake(10, 10);
        caught(*pyxa);
    }
    if (t == speechFrame) {
        runner.cutsceneScript = {};
        start_dialogue(runner, "CUT_ND3-D1");
    }
}

}  // namespace qp
