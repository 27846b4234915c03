// Deradu waylays Pyxa on top of the spire, borrows the pod, and introduces herself with lasers.
// The rows of the five conversations call most of these steps, in the order in which they stand here.
#include "art/dialogue/cast.h"
#include "art/dialogue/props.h"
#include "art/dialogue/splashes.h"
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "dialogue/cast/actors.h"
#include "dialogue/cast/npc.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/attacks/laser.h"
#include "gimmicks/gimmick.h"
#include "music/tunes.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "sound/rides.h"
#include "sound/stage.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"

namespace qp {
namespace {

// Also the skip. The runner stays active until the next room starts.
void CUT_FEncounter1_End() {
    stopMusic();
    // The runner is still active here, so a step left in place would run again next frame and
    // start the slide a second time.
    cutscene().cutsceneScript = {};
    for (oGoal& goal : each<oGoal>()) {
        resetCheckpoints();
        SlideTrans(goal.target);
    }
}

// Makes the given step the current one, with the end of the scene as its skip, and returns the
// frame count that the steps compare with their fixed frames.
Real encounterFrame(Script<> step) { return sceneFrame(step, CUT_FEncounter1_End); }
// Keeps the scene's frame and its skip. Without a step, the scene waits for a row to call one.
void takeOver(Script<> step = {}) { cutscene().cutsceneScript = step; }

// The tint outlasts the flash. It stays until thunderclap or CUT_FEncounter1_3_2 turns the shader
// off, so one of them has to follow each flood.
void floodWithBlue() {
    screenFlash();
    game().globalShader = GLOBAL_SHADER_TINT;
    game().globalOverlayColor = {0, 0.3, 1, 1};
}

void thunderclap() {
    game().globalShader = GLOBAL_SHADER_NONE;
    playSound(snAEGThunder);
    screenShake(50, 40, 90);
}

void fanBeams(const Instance& deradu) { createEffectImpactBeams(deradu, deradu.x, deradu.y, 10, 60, 120, 2); }

// The running steps call this on every frame, so her speed and pose are set anew each time instead
// of fading out.
void sprint(Player& pyxa, Real speed) {
    pyxa.velX = speed;
    pyxa.overrideSprite = player_anim_run_fastest;
}

// The goal still has the camera.
void cutToPlayer(const Player& pyxa) {
    // The lock and vertical offset left from the goal are dropped along with the old target, and
    // the jump then puts the view on her at once.
    oCamera& eye = camera();
    eye.followLock = {};
    eye.followOffY = 0;
    eye.follow = kind<oPlayer>;
    camGotoInstant(pyxa.x, pyxa.y);
}

// --- She runs on, until the trigger of the first conversation stops her ---

void CUT_FEncounter1_0() {
    // Runs each frame until a textbox opens. It then gives back her normal sprite and clears
    // itself, so that the rows of the conversation decide what comes next.
    Player& pyxa = player();
    if (textboxIsOpen()) {
        pyxa.overrideSprite = {};
        return takeOver();
    }
    // This step repeats, so the check keeps it from spawning another pod on every frame.
    if (!any<oOgennaPod>()) spawn<oOgennaPod>(pyxa.x, pyxa.y, pyxa.depth);
    pyxa.rezPercent = 0;
    sprint(pyxa, pyxa.runSpeed);
    PlayerResetHyper();
}

// --- Deradu arrives ---

void CUT_FEncounter1_1_0() { player().overrideSprite = player_anim_skid; }
REGISTER_COMMAND(CUT_FEncounter1_1_0);

// Stops whatever step is running before the thunder, which also removes any blue tint.
void CUT_FEncounter1_1_2() {
    takeOver();
    thunderclap();
}
REGISTER_COMMAND(CUT_FEncounter1_1_2);

void CUT_FEncounter1_1_3() {
    player().overrideSprite = {};
    start_dialogue(cutscene(), "CUT_Deradu1-D2");
}
REGISTER_COMMAND(CUT_FEncounter1_1_3);

// The arrival runs on one frame count: blue flood and beam at 0, shaking up to 70, flash and
// thunder at 70, Deradu visible at 75, and talk at 130. The step stays current after that, but
// only the braking of Pyxa still has an effect.
void CUT_FEncounter1_1B() {
    constexpr int appearFrame = 70, visibleFrame = 75, talkFrame = 130;
    const Real t = encounterFrame(CUT_FEncounter1_1B);
    Player& pyxa = player();
    // Each frame takes a fifth off her speed, and anything within 1 of zero becomes a full stop,
    // or she would creep on. From 10 she slows to 8, 6.4, 5.12 and so on, and stands still on the
    // eleventh frame.
    pyxa.velX *= 0.8;
    if (abs(pyxa.velX) <= 1) pyxa.velX = 0;

    if (t == 0) {
        playMusic(mDeraduEncounter);
        floodWithBlue();
        createEffectSpeedLines(pyxa, appearFrame, true);
    }
    if (t < appearFrame) screenShake(5, 5, 90);
    if (t == appearFrame) {
        screenFlash();
        thunderclap();
    }
    for (oNPC_Deradu& deradu : each<oNPC_Deradu>()) {
        // The beam comes down to her feet while she is still hidden, and the smaller depth draws
        // it in front of her.
        if (t == 0) spawn<fxDeraduBeam>(deradu.x, deradu.box().bottom, deradu.depth - 10);
        if (t == appearFrame) fanBeams(deradu);
        if (t == visibleFrame) deradu.visible = true;
    }
    if (t < talkFrame) CUT_FEncounter1_1_0();
    if (t == talkFrame) CUT_FEncounter1_1_3();
}

// Pyxa leaps back.
void CUT_FEncounter1_1() {
    // Installs itself so that it is called again each frame while the box is open. The count is
    // held at zero meanwhile, so the wait does not use up any of the arrival's frames.
    takeOver(CUT_FEncounter1_1);
    cutscene().cutsceneFrames = 0;
    if (textboxIsOpen()) return;

    Player& pyxa = player();
    pyxa.overrideSprite = player_anim_skid;
    pyxa.onGround = true;
    pyxa.state = PLAYER_STATE_DASH;
    PlayerFreeze();
    // She faces right but dashes left, so she backs away without turning round. Calling the dash
    // state directly starts the leap on this same frame, before the arrival begins to brake it.
    pyxa.facingDir = 1;
    pyxa.dashDirX = -1;
    pyxa.dashDirY = 0;
    PlayerState_Dash(pyxa);
    CUT_FEncounter1_1B();
}
REGISTER_COMMAND(CUT_FEncounter1_1);

// --- She snatches the pod, and gives it back with something stuck to it ---

void blur(const Instance& deradu, int direction) {
    playSound(snWoosh);
    createEffect(deradu.x, deradu.y, deradu.depth - 10, sDashBurst, {.scaleX = 2 * direction});
}

// Deradu is hidden for frames 0 to 5 and seen again from 6, and the pod shares her visibility, so
// both vanish and reappear together. At 15 the step clears itself and the scene waits for a row.
void CUT_FEncounter1_1C() {
    constexpr int backFrame = 5, seenFrame = 6, doneFrame = 15;
    const Real t = encounterFrame(CUT_FEncounter1_1C);
    for (oNPC_Deradu& deradu : each<oNPC_Deradu>()) {
        deradu.visible = t >= seenFrame;
        if (t == 0) {
            // She moves before the burst is made here, and after it on the way back, so both
            // bursts appear where Pyxa stood when the snatch began.
            deradu.x = player().x;
            blur(deradu, -1);
        }
        if (t == backFrame) {
            blur(deradu, 1);
            deradu.x = deradu.xStart;
        }
        for (oOgennaPod& pod : each<oOgennaPod>()) {
            pod.followPlayer = false;
            pod.visible = deradu.visible;
            if (t != backFrame) continue;
            // Position and target are set together, so the pod has no distance left to drift. This
            // happens while it is hidden, one frame before it is shown beside her.
            pod.x = pod.xTo = deradu.x - 32;
            pod.y = pod.yTo = deradu.y - 70.4;
        }
    }
    if (t == doneFrame) takeOver();
}
REGISTER_COMMAND(CUT_FEncounter1_1C);

// Waits out the 90 set by CUT_FEncounter1_2, then clears itself before the talk starts so that it
// cannot start it again.
void CUT_FEncounter1_2_2() {
    if (cutscene().cutsceneTimer > 0) return;
    takeOver();
    start_dialogue(cutscene(), "CUT_Deradu1-D3");
}

void CUT_FEncounter1_2() {
    takeOver(CUT_FEncounter1_2);
    if (textboxIsOpen()) return;
    for (oOgennaPod& pod : each<oOgennaPod>()) {
        // Unlike in the snatch, just the targets change here, so the pod is not put in place at
        // once. With Pyxa at x = 100, the target is floor(121.44) = 121.
        pod.xTo = floor(player().x + 21.44);
        pod.yTo = player().y - 10;
    }
    cutscene().cutsceneTimer = 90;
    takeOver(CUT_FEncounter1_2_2);
    playSound(snLandMineStart);
    cutsceneShowSplashMini(sSplashTickingPod, 1.0 / 36);
}
REGISTER_COMMAND(CUT_FEncounter1_2);

void CUT_FEncounter1_2_3() { cutsceneSplashFadeOut(1.0 / 30); }
REGISTER_COMMAND(CUT_FEncounter1_2_3);

// Stays the current step so that the frozen sprite is set again each frame, until
// CUT_FEncounter1_2_5 clears it.
void CUT_FEncounter1_2_4_2() { player().overrideSprite = pyxa_frozen; }

void CUT_FEncounter1_2_4() {
    screenShake(10, 10);
    // Negative is upwards, so she gets a small hop as the screen shakes.
    player().velY = -5;
    takeOver(CUT_FEncounter1_2_4_2);
    CUT_FEncounter1_2_4_2();
}
REGISTER_COMMAND(CUT_FEncounter1_2_4);

void CUT_FEncounter1_2_5() {
    // The step has to go as well as the sprite, or the next frame would freeze her again.
    takeOver();
    player().overrideSprite = {};
}
REGISTER_COMMAND(CUT_FEncounter1_2_5);

// --- Her pose ---

void CUT_FEncounter1_3_2() {
    const Real t = encounterFrame(CUT_FEncounter1_3_2);
    game().globalShader = GLOBAL_SHADER_NONE;
    if (t == 0) screenFlash();
    if (t == 30) {
        takeOver();
        start_dialogue(cutscene(), "CUT_Deradu1-D4");
    }
}

void strikePose(oNPC_Deradu& deradu) {
    deradu.sprite = sDeraduGlasses2;
    createEffectSpeedLines(deradu, 95, true);
    fanBeams(deradu);
    // The five lasers fan out evenly, 35 degrees apart. The upright one starts at full width and
    // lies 10 behind her; the others start at half width and lie 20 behind, so it covers them
    // where they cross.
    for (const Real angle : {0, 35, -35, 70, -70}) {
        fx_teleportLaser& laser = createTeleportLaser(deradu, deradu.x, deradu.y, sDeraduLaser);
        laser.rotation = angle;
        laser.randomScale = true;
        laser.duration = 135;
        laser.startXScale = angle == 0 ? 1 : 0.5;
        laser.depth = deradu.depth + (angle == 0 ? 10 : 20);
    }
}

void CUT_FEncounter1_3() {
    constexpr int flashFrame = 5, shakeEnd = 20, splashFrame = 80;
    encounterFrame(CUT_FEncounter1_3);
    holdSceneAt(3);
    // Read after the hold rather than taken from encounterFrame, so that t is the count the hold
    // has left. The pose comes at 5, past the held frame, so it waits too.
    const Real t = cutscene().cutsceneFrames;

    if (t == flashFrame) {
        floodWithBlue();
        playSound(snAEGThunder);
        for (oNPC_Deradu& deradu : each<oNPC_Deradu>()) strikePose(deradu);
    }
    if (t < shakeEnd && !textboxIsOpen()) screenShake(10, 10, 90);
    if (t == splashFrame) {
        cutsceneShowSplash(sSplashDeradu, 0.2, colors::white);
        // This makes the next step current, so the present one does not run on past the splash.
        CUT_FEncounter1_3_2();
    }
}
REGISTER_COMMAND(CUT_FEncounter1_3);

void CUT_FEncounter1_4() {
    // A row calls this and it is then the current step too. The first call does the work and the
    // later ones stop here, or the fade would be started again each frame.
    if (cutscene().cutsceneScript == CUT_FEncounter1_4) return;
    takeOver(CUT_FEncounter1_4);
    for (oNPC_Deradu& deradu : each<oNPC_Deradu>()) deradu.sprite = sDeraduGlasses;
    cutsceneSplashFadeOut(1.0 / 9);
}
REGISTER_COMMAND(CUT_FEncounter1_4);

// --- Pyxa leaves her to it ---

void CUT_FEncounter1_4_2() {
    Player& pyxa = player();
    if (encounterFrame(CUT_FEncounter1_4_2) == 0) {
        for (oOgennaPod& pod : each<oOgennaPod>()) pod.followPlayer = true;
        playSound(snRailBoost);
        createEffect(pyxa.x, pyxa.y, pyxa.depth - 10, sBoostBurst);
        createEffect(pyxa.x, pyxa.box().bottom, pyxa.depth - 10, sSkidDust, {.scale = 2});
    }
    holdSceneAt(5);
    // The talk opens while this step is still current, so she keeps sprinting at twice her run
    // speed behind the box until CUT_FEncounter1_5 replaces it.
    if (cutscene().cutsceneFrames == 60) {
        for (oNPC_Deradu& deradu : each<oNPC_Deradu>()) deradu.sprite = sDeraduIdle;
        start_dialogue(cutscene(), "CUT_Deradu1-D5");
    }
    sprint(pyxa, 2 * pyxa.runSpeed);
}
REGISTER_COMMAND(CUT_FEncounter1_4_2);

// Holds her still on each frame of the last talk, then ends the scene on the first frame without a
// box.
void CUT_FEncounter1_5() {
    takeOver(CUT_FEncounter1_5);
    PlayerFreeze();
    if (!textboxIsOpen()) CUT_FEncounter1_End();
}
REGISTER_COMMAND(CUT_FEncounter1_5);

}  // namespace

void CUT_FEncounter1_Start() {
    constexpr Real runOnX = 33120;
    Player& pyxa = player();
    for (oGoal& goal : each<oGoal>()) {
        // The goal is switched off and its clear music stopped, so that the scene can take over
        // from it. Her feet are then put 1 above its y: with the goal at 500 and her box bottom at
        // 520, she moves up by 21.
        goal.active = false;
        stopSound(goal.clearMusic);
        // Her run-out may have taken her up a wall or over an edge.
        pyxa.y += goal.y - 1 - pyxa.box().bottom;
        pyxa.velY = 0;
    }
    PlayerButtonReset(pyxa);
    atLeast(pyxa.noControlFrames, 300);
    pyxa.x = runOnX;
    pyxa.addlX = 0;
    pyxa.forceRun = false;
    // Comes after both her x and her y are final, because the camera jumps to where she is at this
    // moment.
    cutToPlayer(pyxa);
    stopMusic();
    // Installs the first step without running it. That step does not install itself, so it depends
    // on this call for its place and for the skip.
    encounterFrame(CUT_FEncounter1_0);
}

}  // namespace qp
