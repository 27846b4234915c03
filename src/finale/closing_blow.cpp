// After the meteor: it shrinks away in stopped time, and Pyxa gives Zevuv back all the energy he took, with a bit
// extra. Then the white-out, and the goal that ends the story.
#include "art/dialogue/cast.h"
#include "art/finale/finale.h"
#include "art/fonts.h"
#include "art/pyxa/finale.h"
#include "art/pyxa/poses.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "core/transition.h"
#include "dialogue/cast/actors.h"
#include "dialogue/cutins/ultimate.h"
#include "dialogue/cutscene.h"
#include "finale/finale.h"
#include "gimmicks/gimmick.h"
#include "player/looks.h"
#include "rivals/diva.h"
#include "sound/bosses/vavezirov.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "sound/finale.h"
#include "sound/rivals/zavo.h"
#include "sound/stage.h"
#include "stage/goal.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

const LayerNames firstSky{"P1_Sky",   "P1_Sky2",   "P1_Sky3",   "P1_Sky4",  "P1_Sky5",
                          "P1_Stars", "P1_Stars2", "P1_Stars3", "P1_Stars4"};
const LayerNames climbSky{"End_Stars", "End_Stars2", "End_Stars3", "End_Sky",
                          "End_Sky2",  "End_Sky3",   "End_Sky4",   "End_Sky5"};

// She hangs where she is while the camera and the meteor do the work.
void hang(Player& self) {
    PlayerFreeze();
    atLeast(self.noControlFrames, 2);
    self.hyperNodeTick = false;
    holdOffPausing();
}

// Holds the step's counter at a frame while a text box is open.
void holdWhileTalking(Player& self, Real frame) {
    // With a hold at 130, the frames up to 130 still pass; after that each step pulls the count
    // back to 130 until the box closes, and then it runs on to the next cue. The caller has
    // already read its own t, so the change is felt from the next frame.
    if (textboxIsOpen()) self.gimmickFrames = min(self.gimmickFrames, frame);
}

// --- The meteor shrinks away ---

constexpr Real panEnd = 75, talkFrame = 105, timeStopFrame = 135, firstShrink = 195, shrinkEvery = 30;
// Five shrinks come before it, at 195, 225, 255, 285 and 315, which puts vanishFrame at 195 + 30 *
// 5 = 345.
constexpr Real vanishFrame = firstShrink + shrinkEvery * 5, lookFrame = 420, breakerFrame = 435;

// She sinks by 48 a frame, meteor included, until she is level with what the camera follows; from
// 480 above, that takes ten frames. Meanwhile the count is held at 70, so nothing from panEnd on
// can begin before she has arrived. With no focus the count simply runs on.
void comeBackDown(Player& self) {
    constexpr Real fall = 48;
    const Instance* focus = camera().follow.get();
    if (!focus || self.y >= focus->y) return;
    liftWithMeteor(self, fall);
    self.gimmickFrames = min(self.gimmickFrames, panEnd - 5);
}

void stopTime(const Player& self) {
    bgSwapTrig(firstSky, climbSky, {.indoors = false, .instantSwap = true});
    playSound(snLandMineStart, {.pitch = 0.15});
    destroyAll<fxSpeedLines>();
    destroyAll<fx_general>();
    for (oBGController& backdrop : each<oBGController>()) backdrop.forceStopScroll = true;
    screenFlash();
    stopMusic();
    for (oFinalMeteor& meteor : each<oFinalMeteor>()) meteor.animSpeed = 0;
    if (trigCameraFocus* under = touching<trigCameraFocus>(self)) destroy(*under);
}

// Runs for each meteor on every frame of the step, but acts only from firstShrink up to
// vanishFrame. The five cuts leave 0.67 to the fifth power, about 0.135 of the width, before the
// trembling begins at frame 316.
void shrink(oFinalMeteor& meteor, Real t) {
    constexpr Real endTrembling = vanishFrame - 29;
    if (t >= firstShrink && t < vanishFrame && (t - firstShrink) % shrinkEvery == 0) {
        playSound(snLDMDashMove);
        createTrail(meteor, {}, 10);
        meteor.scaleX *= 0.67;
    }
    // The floor of 0.05 is needed because growth by a fifth would never lift a 0. From there the
    // glow goes 0.06, 0.072 and so on, and is full on the 17th frame.
    if (t >= firstShrink && t < vanishFrame) meteor.fadeAlph = min(1, max(0.05, meteor.fadeAlph) * 1.2);
    if (t >= endTrembling && t < vanishFrame) meteor.scaleX *= randomRange(0.85, 1.05) * 0.9;
}

void vanish(const Player& self) {
    createEffect(self.x, self.y, self.depth - 10, sMeteorPush, {.scale = 3, .rotation = 90});
    playSound(snLandMineStart, {.pitch = 0.4});
    screenFlash();
    destroyAll<oFinalMeteor>();
}

void lookAtHer(Player& self) {
    constexpr Real zoom = 0.5, closing = 0.8;
    oCamera& eye = camera();
    if (self.gimmickFrames == lookFrame) {
        self.gimmickSprite = sFinalLookEX;
        eye.follow = Target(self);
        eye.followH = eye.followV = {};
        eye.zoom = zoom;
    }
    // Closes in by a fifth each frame without passing the target: from 2 it goes 1.6, 1.28, 1.024
    // and reaches 0.5 on the seventh frame. A view already at or below the target is left alone.
    if (eye.currentZoom > eye.zoom) eye.currentZoom = max(eye.currentZoom * closing, zoom);
}

// --- The closing blow ---

constexpr Real poseFrame = 30, speechFrame = 45, cutInFrame = 75, ultimateFrame = 90, widenFrom = 166;
constexpr Real framingFrame = 285, revealFrame = 315, wallFrame = 320, fadeFrame = 405, firstImpact = 465;
constexpr Real secondImpact = 495, thirdImpact = 510, cardFrame = 561, finalImpact = 576, lastFade = 720;
constexpr Real whiteoutFrame = 895, endFrame = 900;

void announce(Player& self) {
    constexpr Real cropOffset = 362;
    constexpr int unknownThreat = -999;
    self.gimmickSprite = self.sprite = sBreakerFinishEX;
    createBossUltCutinFull(
        self, ptPyxaBreaker, ptPyxaBreakerFX, cropOffset,
        {"REVERSE END BREAKER", "STEP EXCEED", "GIVING YOUR ENERGY BACK", "WITH A BIT EXTRA", unknownThreat});
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bossPtEarlySprite = ptPyxaBreaker;
    setBossCutinLogo(sReverseEndLogo);
    setBossCutinColors({50, 200, 0}, {100, 255, 0}, {155, 210, 0});
}

void unleash(const Player& self) {
    screenFlash();
    playSound(snExceedRoar3);
    screenShake(20, 20);
    createFinalUltBG({{255, 181, 181}, {255, 79, 120}, {237, 0, 110}, {117, 0, 60}}, self.depth, true, 90);
}

void widen(Real t) {
    constexpr Real widest = 4, rate = 1.5;
    if (t < ultimateFrame || t >= framingFrame) return;
    screenShake(20, 20);
    oCamera& eye = camera();
    if (t >= widenFrom && eye.currentZoom != 0) eye.currentZoom = min(eye.currentZoom * rate, widest);
}

// Sets target and current values together, so that the view jumps instead of gliding there.
// Without a teleporter x stays as it was, and without an oCameraFocusCut the camera is left with
// nothing to follow.
void frameTheClosingShot() {
    constexpr Real zoom = 0.5;
    oCamera& eye = camera();
    eye.zoom = eye.currentZoom = zoom;
    if (const oDivaPhase2Teleporter* mark = first<oDivaPhase2Teleporter>()) eye.x = eye.xTo = eye.xCur = mark->x;
    eye.follow = first<oCameraFocusCut>();
    eye.followH = eye.followV = {};
}

// Picks the one nearest the camera, so it relies on frameTheClosingShot having moved the view 30
// frames before.
void revealZevuv() {
    const oCamera& eye = camera();
    if (oZevuv_Cutscene* him = nearest<oZevuv_Cutscene>(eye.x, eye.y)) him->sprite = sZevuv_unmaskedCrossClosed;
}

// Keeps the wall in self.whiteout for the step to widen: from frame 320 to 404 it gains 21.44 a
// frame, 85 times, or about 1822 in all. If there is no Zevuv the reference is not set here, and
// the step tests for that.
void raiseTheWall(Player& self) {
    constexpr Real behind = 2560, tall = 720;
    const oZevuv_Cutscene* him = first<oZevuv_Cutscene>();
    if (!him) return;
    fx_general& wall = createEffect(him->x - behind, him->y - tall / 2, him->depth + 10, sWhiteWall, {.scaleY = tall});
    wall.loopsLeft = fx_general::forever;
    wall.deactiveOverride = true;  // it comes from well out of view
    self.whiteout = wall;
}

// Each cue comes through here, so whichever asks first creates the picture, still hidden, and the
// later ones change that same picture.
fxSolarSystem& solarSystem() {
    if (fxSolarSystem* picture = first<fxSolarSystem>()) return *picture;
    return spawn<fxSolarSystem>(0, 0, 700);
}

void strike(Real size, Real pitch = 0.67) {
    screenFlash(true);
    solarSystem().size = size;
    playSound(snVYAPunch, {.pitch = pitch});
}

// The white fade from frame 405 has to go first, as fxSolarSystem draws every fade over its
// picture.
void showTheSolarSystem(Player& self) {
    destroy(self.fade);
    fxSolarSystem& picture = solarSystem();
    const oCamera& eye = camera();
    picture.x = eye.x;
    picture.y = eye.y;
    picture.active = picture.visible = true;
    strike(2);
    camera().zoom = camera().currentZoom = 1;
}

// Undoes the cutsceneActive set on the step's first frame. The step does not end itself, so this
// repeats on each frame from 900 on, for as long as the step runs.
void armTheGoal(Player& self) {
    destroy(self.fade);
    cutscene().cutsceneActive = false;
    for (oGoalTrig& goal : each<oGoalTrig>()) goal.trigger_active = true;
}

}  // namespace

void EXGimmick_FinalQTEEnd(Player& self) {
    const Real t = self.gimmickFrames;
    holdLevelTimer(true);  // a pause may not end this hold
    hang(self);

    if (t == 0) self.gimmickSprite = sHoldUpEX;
    if (t < panEnd) comeBackDown(self);
    if (t == talkFrame) start_dialogue(self, "DIA_CMH-Final2");
    if (t > talkFrame && t < timeStopFrame) holdWhileTalking(self, timeStopFrame - 5);
    if (t == timeStopFrame) stopTime(self);
    for (oFinalMeteor& meteor : each<oFinalMeteor>()) shrink(meteor, t);
    if (t == vanishFrame) vanish(self);
    if (t >= lookFrame) lookAtHer(self);
    // The change happens inside her own frame: the count restarts at 0 and the next step's first
    // frame runs now, so no frame passes without a step. Unlike handTo in climb.cpp, this leaves
    // the count alone afterwards, since her own frame still adds one.
    if (t >= breakerFrame) {
        self.gimmickFrames = 0;
        self.gimmickScript = EXGimmick_FinalResonanceBreaker;
        EXGimmick_FinalResonanceBreaker(self);
    }
}
NAME_SCRIPT(EXGimmick_FinalQTEEnd, "THE METEOR SHRINKS");

void EXGimmick_FinalResonanceBreaker(Player& self) {
    const Real t = self.gimmickFrames;
    hang(self);
    self.facingDir = 1;

    if (t == 0) {
        camera().zoom = 0.25;
        game_cutscene& runner = cutscene();
        runner.cutsceneActive = true;  // with no step: it only keeps her input wiped and pausing off
        runner.skipScript = {};
    }
    if (t == poseFrame) self.gimmickSprite = player_anim_fly_idleEX;
    if (t == speechFrame) start_dialogue(self, "DIA_CMH-Final3");
    if (t > speechFrame && t < cutInFrame) holdWhileTalking(self, cutInFrame - 5);
    if (t == cutInFrame) announce(self);
    if (t == ultimateFrame) unleash(self);
    widen(t);
    if (t == framingFrame) frameTheClosingShot();
    if (t == revealFrame) revealZevuv();
    // The count waits at 317 while a box is open, short of wallFrame at 320, so the wall does not
    // rise until the talking is over.
    if (t > revealFrame && t < fadeFrame) holdWhileTalking(self, revealFrame + 2);
    if (t == wallFrame) raiseTheWall(self);
    if (t >= wallFrame && t < fadeFrame && self.whiteout) self.whiteout->xSize += 21.44;
    if (t == fadeFrame) self.fade = screenFade(self, 0.075, colors::white, 120);
    if (t == firstImpact) showTheSolarSystem(self);
    if (t == secondImpact) strike(1.5);
    if (t == thirdImpact) strike(1.05);
    if (t == cardFrame) {
        playSound(snBossCutinTrans);
        solarSystem().size = 1.05;
        solarSystem().textDraw = true;
    }
    if (t == finalImpact) {
        screenFlash(true);
        playSound(snResonanceBreaker, {.pitch = 0.67});
        fxSolarSystem& picture = solarSystem();
        picture.size = 1.05;
        picture.redVer = true;
        picture.textDraw = false;
    }
    if (t == lastFade) self.fade = screenFade(self, 0.025, colors::white, 600);
    // The layer comes up five frames before armTheGoal destroys the fade, so it is already there
    // when the fade goes.
    if (t == whiteoutFrame) {
        if (Layer* whiteout = findLayer("Whiteout")) whiteout->visible = true;
        solarSystem().active = solarSystem().visible = false;
        disableFinalUltBG();
    }
    if (t >= endFrame) armTheGoal(self);
}
NAME_SCRIPT(EXGimmick_FinalResonanceBreaker, "REVERSE END BREAKER");

// --- The solar system ---

fxSolarSystem::fxSolarSystem() {
    visible = false;
    deactiveOverride = true;
}

void fxSolarSystem::step() {
    if (gameIsPaused() || !active || !visible) return;
    depth = 700;
    // A quarter of an image per frame changes the picture on every fourth frame, which is 15 times
    // a second at 60 frames a second.
    fps15AnimFrame += 0.25;
}

void fxSolarSystem::drawScreen() {
    constexpr Real midX = screenWidth / 2, midY = screenHeight / 2, jitter = 10;
    if (!visible) return;
    const SpriteStyle style{.scaleX = size, .scaleY = size, .opacity = opacity};
    if (redVer) {
        // One offset is picked per frame and shared by all five layers, so the red picture shakes
        // as a whole, by up to 10 either way.
        const Real x = midX + randomInt(-jitter, jitter), y = midY + randomInt(-jitter, jitter);
        drawSprite(cutFinalAttack_BG_R, 0, x, y, style);
        drawSprite(cutFinalAttack_Stars, fps15AnimFrame, x, y, style);
        drawSprite(cutFinalAttack_Sun_R, fps15AnimFrame, x, y, style);
        drawSprite(cutFinalAttack_Planets_R, 0, x, y, style);
        drawSprite(cutFinalAttack_Blast_R, fps15AnimFrame, x, y, style);
    } else {
        drawSprite(cutFinalAttack_BG, 0, midX, midY, style);
        drawSprite(cutFinalAttack_Stars, fps15AnimFrame, midX, midY, style);
        drawSprite(cutFinalAttack_Sun, fps15AnimFrame, midX, midY, style);
        drawSprite(cutFinalAttack_Planets, 0, midX, midY, style);
    }
    if (textDraw) {
        drawRectangle(0, 0, screenWidth, screenHeight, {.color = colors::black});
        drawText("-NEG DIFF-", midX, midY, {.font = fDisplay, .align = Align::center, .scaleX = 2.75, .scaleY = 4});
        const Real below = 2.25 * lineHeight(fDisplay);
        drawText("the only thing that dragged this fight out is pyxa's restraint", midX, midY + below,
                 {.font = fStandard, .align = Align::center, .scale = 0.2});
    }
    // Fades and flashes stay in front of the picture.
    for (fxScreenFade& fade : each<fxScreenFade>()) fade.drawScreen();
    // Flashes come last, so they cover the fades as well.
    for (fxScreenFlash& flash : each<fxScreenFlash>()) flash.drawScreen();
}

REGISTER_KIND(fxSolarSystem);

}  // namespace qp
