// The end of Zevuv's bridge. His wave chases Pyxa to the shore, where he brings down his staves round her, tells her
// what she is up against and lets the dark close over her; then, on a stage of its own, he watches the shards gather
// into her and her meter climb past what it can count, until she stands in a form he did not foresee.
#include "art/combat/effects.h"
#include "art/dialogue/cast.h"
#include "art/dialogue/splashes.h"
#include "art/fx/common.h"
#include "art/pyxa/moves.h"
#include "art/pyxa/poses.h"
#include "art/ui/digits.h"
#include "bosses/zevuv/zevuv.h"
#include "core/audio/music.h"
#include "core/backdrop/parallax.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/game_system.h"
#include "core/transition.h"
#include "dialogue/cast/actors.h"
#include "dialogue/cast/posing.h"
#include "dialogue/commands.h"
#include "dialogue/cutins/boss_intro.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "enemies/attackable.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/doubles.h"
#include "player/player.h"
#include "sound/bosses/zevuv.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/nodes.h"
#include "sound/stage.h"
#include "stage/goal.h"
#include "ui/hud/rez_counter.h"

namespace qp {
namespace {

constexpr Real sceneZoom = 0.5;
constexpr Real forever = 5'999'999'999'940;

// What the steps keep between frames: the doubles' fade, the fade that covers the view, and the transformation's
// pillar and lightning.
struct EndingState {
    // One value drives both actors, so Pyxa's and Zevuv's doubles appear in step. The object
    // outlives a single run of the scene, which is why takeOverTheRunner sets this back to 0.
    Real alph = 0;
    // The shore step stores a black fade here and the transformation later a white one. These
    // references are tested through get() before use, since the effect may be gone or may not have
    // been made.
    Ref<> fade, pillar, lightning;
} ending;

// Writes the target and the current values together, position and zoom alike, so the view is at
// the marker at once. Steps that set only follow or zoom leave the current values to the camera's
// own movement.
void snapCameraTo(const Instance& marker) {
    oCamera& eye = camera();
    eye.follow = marker;
    eye.x = eye.xCur = eye.xTo = marker.x;
    eye.y = eye.yCur = eye.yTo = marker.y;
    eye.zoom = eye.currentZoom = sceneZoom;
}

void snapCameraToScene() {
    if (const oCameraFocusScene* marker = first<oCameraFocusScene>()) snapCameraTo(*marker);
}

void followDouble() {
    if (oPlayerCutscene2* double_ = first<oPlayerCutscene2>()) camera().follow = *double_;
}

void beamsRound(const Instance& who, int count, Real scale = 1) {
    createEffectImpactBeams(who, who.x, who.y, count, 0, 360, scale);
}

void ultBackground(Color from, Color to, Color third, Color fourth, Real angle) {
    createFinalUltBG({from, to, third, fourth}, cutscene().depth, false, angle);
}

// The steps that use this call it on every frame, and the test lets them run on where no player
// exists.
void freezePlayer() {
    if (any<oPlayer>()) PlayerFreeze();
}

// A rewatch returns to scene selection even if a goal exists, so that is tested first. Otherwise
// the goal on the stage decides, and the fixed room serves a stage that has none.
Room afterTheEnding() {
    if (game().rewatchingScene) return Room::sceneSelect;
    const oGoal* goal = first<oGoal>();
    return goal ? goal->target : Room::finalBattleIntroScene;
}

// --- The shore ---

void bringDownStaves(const Instance& around) {
    // aside and above are measured from the trigger, but shore is an absolute height. A trigger at
    // x 1000, y 1200 puts the staves at x 744 and 1256, starting at y 912 and landing at 1280.
    constexpr Real aside = 256, above = 288, shore = 1280;
    bool first = true;
    for (const Real side : {-1, 1}) {
        oZevuvBigStaff& staff = spawn<oZevuvBigStaff>(around.x + side * aside, around.y - above, player().depth - 10);
        staff.landingY = shore;
        staff.endDelay = forever;
        staff.active = staff.cutscene = true;
        staff.deactiveOverride = true;
        // exchange hands back true on the first pass and false on the second, so only one of the
        // two staves is told to play its sound.
        staff.playSound = std::exchange(first, false);
    }
}

void stopTheRun(const Instance& trigger) {
    disableFinalUltBG();
    screenFlash(true);
    for (const std::string_view layer : {"mainTilesInvert", "PillarF2", "PillarB2", "Falls2", "Sun2", "Sky2"}) {
        showLayer(layer, false);
    }
    stopMusic();
    bgForceStopScroll(true);
    destroyAll(kind<oWind>);
    destroyAll(kind<oForceRun>);
    for (oLunarWave& wave : each<oLunarWave>()) wave.active = false;
    camArenaDialogue();
    bringDownStaves(trigger);
}

// Multiplying alone would only creep towards zero, so speeds of 1 or less are cut to 0. A speed of
// 10 falls to 8, then 6.4, and stops on the eleventh call, when 1.07 becomes 0.86.
void slowDown(oPlayer& pyxa) {
    pyxa.velX *= 0.8;
    if (abs(pyxa.velX) <= 1) pyxa.velX = 0;
}

}  // namespace

// Frame 0 stops the run, frame 60 opens the talk, and the wave's part starts at frame 150. A cue
// tested with == runs again if the count returns to its frame, so a hold has to rest on a frame
// without one; 140 lies between the talk and the shake.
void CUT_VDH_Goal_01() {
    constexpr int talkFrame = 60, heldAt = 140, shakeFrom = 150, roarFrame = 155, fadeFrame = 240, endFrame = 300;
    const Real t = sceneFrame(CUT_VDH_Goal_01);
    if (t == 0) {
        const oPlayer& pyxa = player();
        if (const trig_cut* trigger = nearest<trig_cut>(pyxa.x, pyxa.y)) stopTheRun(*trigger);
    }
    for (oPlayer& pyxa : each<oPlayer>()) slowDown(pyxa);
    if (t == talkFrame) start_dialogue(cutscene(), "CUT_VDH1-D3Pre");
    holdSceneAt(heldAt);
    // The braking and the opening cues stand above this return so that they still work under an
    // open box. Everything below it waits for the box to close.
    if (textboxIsOpen()) return;

    if (t >= shakeFrom) screenShake(10, 10);
    if (t == shakeFrom) {
        camArenaDialogueEnd();
        for (oLunarWaveCutscene& wave : each<oLunarWaveCutscene>()) wave.active = true;
    }
    if (t == roarFrame) playSound(snVDHWave);
    if (t == fadeFrame) ending.fade = screenFade(cutscene(), 0.05, colors::black, 5940);
    if (t >= endFrame) {
        // The fade and the black layer change places within one frame, so the view stays covered.
        // The goal triggers are switched on before the runner is let go.
        if (Instance* fade = ending.fade.get()) destroy(*fade);
        showLayer("Blackout", true);
        for (oGoalTrig& goal : each<oGoalTrig>()) goal.trigger_active = true;
        cutsceneDeactivate();
    }
}

namespace {

// --- The ending, on its own stage ---

void clearTheStage() {
    destroyAll(kind<class_hazard>);
    destroyAll(kind<class_enemy>);
    // player() is called here without a test, so the caller has to know that a player exists;
    // takeOverTheRunner checks it.
    oPlayer& pyxa = player();
    pyxa.rezPermaMax = false;
    pyxa.rezPercent = 0;
    pyxa.state = PLAYER_STATE_FREE;
    pyxa.cutscene = true;
    pyxa.gimmickScript = PlayerGimmick_GenericNoControl;
}

// The first step starts the runner by hand, whatever else it ran: the goal, the room start of a rewatch and the
// player's own step all call it.
void takeOverTheRunner() {
    game_cutscene& runner = cutscene();
    // While this step is the active script the call changes nothing, so the frame count and the
    // fade carry on from one frame to the next. With another script active, or none, the ending
    // starts again from frame 0.
    if (runner.cutsceneActive && runner.cutsceneScript == Script<>{CUT_VDH_Goal_02}) return;
    runner.cutsceneActive = true;
    runner.cutsceneScript = CUT_VDH_Goal_02;
    runner.skipScript = {};
    runner.cutsceneFrames = 0;
    ending.alph = 0;
    if (any<oPlayer>()) clearTheStage();
}

// Starting from 0.1, the value needs about sixty calls of 0.015 to reach 1, half of the window
// that CUT_VDH_Goal_02 gives it. The limit keeps the remaining calls at 1.
void fadeInDoubles() {
    ending.alph = min(ending.alph + 0.015, 1);
    for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) double_.opacity = ending.alph;
    for (oZevuv_Cutscene& double_ : each<oZevuv_Cutscene>()) double_.opacity = ending.alph;
}

// Caps the count only inside the window and only while a box is open. With 120, 210 and 200 the
// scene can run on to frame 200 and is set back there until the talk closes, then needs ten more
// frames to reach the cue at 210. A talk closed early does not bring that cue forward.
void holdWhileTalking(Real t, Real from, Real to, Real heldAt) {
    if (t >= from && t < to && textboxIsOpen()) cutscene().cutsceneFrames = min(t, heldAt);
}

void turnToEachOther() {
    bgForceStopScroll(true);
    destroyAll(kind<fxScreenFade>);
    const oPlayer& pyxa = player();
    if (class_camFocus* area = touching<class_camFocus>(pyxa)) destroy(*area);
    snapCameraToScene();
    for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) {
        double_.opacity = 0;
        double_.sprite = player_anim_hit_distort;
    }
    for (oZevuv_Cutscene& double_ : each<oZevuv_Cutscene>()) double_.opacity = 0;
    // The first fade step follows in the same frame and builds on this, so the doubles end that
    // frame at 0.115 and not at the 0 set above.
    ending.alph = 0.1;
}

// Gives the frames between two shards, so a smaller result means more of them. The gap shrinks
// from 15 to 9 after frame 90 and to 4 after frame 150.
Real shardRate(Real t) { return t <= 90 ? 15 : t <= 150 ? 9 : 4; }
Real coreBase(Real t) { return t <= 90 ? 0.1 : t <= 150 ? 0.25 : 0.6; }

// The shard starts 1024 away from the camera's position in a random direction; the double lends
// only its depth.
void gatherShard(const oPlayerCutscene2& double_) {
    constexpr Real reach = 1024;
    const Real angle = randomRange(0, 360);
    const oCamera& eye = camera();
    spawn<oAShardScene>(eye.x + alongX(reach, angle), eye.y + alongY(reach, angle), double_.depth - 2);
}

// Replaces all four values on every counter, so leaving out shake sets it back to 0. The counter
// has to be spawned beforehand, or the call has no effect.
void setCounter(std::string_view text, Font font, Real size, Real shake = 0) {
    for (oExceedPercentCount& counter : each<oExceedPercentCount>()) {
        counter.rezText = std::string(text);
        counter.rezFont = font;
        counter.size = size;
        counter.shake = shake;
    }
}

void rezStage(Sound checkpointSound, int beams) {
    playSound(snAEGThunder);
    playSound(checkpointSound);
    for (const oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) beamsRound(double_, beams);
}

// Becomes the active script itself, so the wait for the last box depends on no frame count. The
// room changes only when no box is open.
void CUT_VDH_Goal_End() {
    cutsceneSetActiveScript(CUT_VDH_Goal_End);
    if (!textboxIsOpen()) SlideTrans(afterTheEnding());
}

void exceedEntrance(Real zoom) {
    playSound(snExceedEntrance);
    screenFlash();
    camera().zoom = zoom;
}

// Lowers the silhouette from above, closes in with three cuts 39 frames apart, then shows the
// splash and the finished form. It also inherits the white fade from CUT_VDH_Transform and has to
// release it before its own count can run.
void CUT_VDH_Transform_02() {
    constexpr int descentFrom = 31, settleFrame = 120, followFrame = 165, firstCut = 204, secondCut = 243,
                  thirdCut = 282, revealFrame = 321, heldAt = 371, riseFrame = 381, cardFrame = 636, endFrame = 1176;
    constexpr Real dropFrom = 482.4, slowest = 5;
    const Real t = sceneFrame(CUT_VDH_Transform_02);
    freezePlayer();
    if (t == 0) {
        bgForceStopScroll(true);
        snapCameraToScene();
        for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) {
            double_.silhouette = true;
            double_.sprite = sResonanceBreaker_ChargeEX;
            double_.overrideCol = ShaderColor{0, 0, 0, 0};
            double_.y = double_.yStart - dropFrom;
        }
        setZevuvCutsceneSprite(sZevuv_unmaskedCrossGlare_staff);
        showLayer("Blackout", false);
        // The white fade was made with a long hold; ending that hold lets it clear and the descent
        // begin.
        for (fxScreenFade& fade : each<fxScreenFade>()) fade.fadeHoldTime = 0;
    }
    const bool fading = any<fxScreenFade>();
    // Waits at frame 2 for as long as a fade exists. Holding at 0 instead would repeat the setup
    // above on every frame.
    if (fading) cutscene().cutsceneFrames = min(t, 2);
    for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) {
        if (t >= descentFrom && t < settleFrame && !fading) {
            // Each frame covers a tenth of the remaining way but at least 5, so the fall slows
            // down and still arrives. From 482.4 the first step is 48.24, the minimum takes over
            // after 22 steps, and the double lands after about 32, well before settleFrame.
            double_.y = min(double_.y + max((double_.yStart - double_.y) / 10, slowest), double_.yStart);
        }
        if (t == settleFrame) double_.y = double_.yStart;
    }
    if (t == followFrame) followDouble();
    if (t == firstCut) exceedEntrance(0.4);
    if (t == secondCut) exceedEntrance(0.25);
    if (t == thirdCut) {
        exceedEntrance(0.1);
        camera().minZoom = 0.1;
    }
    if (t == revealFrame) {
        playSound(snExceedEntrance2, {.pitch = 0.7});
        screenFlash();
        for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) double_.visible = false;
        cutsceneShowSplashTrans(sSplashExceed);
        start_dialogue(cutscene(), "GAME_OVER");
    }
    if (t >= revealFrame) holdSceneAt(heldAt);
    if (t == riseFrame) {
        cutsceneSplashFadeOut(0.5);
        camera().zoom = 0.25;
        playSound(mExceedIntro);
        screenShake(30, 30);
        screenFlash();
        for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) {
            double_.silhouette = false;
            double_.sprite = player_anim_fly_idleEX;
        }
    }
    if (t >= riseFrame) {
        for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) double_.visible = true;
    }
    if (t == cardFrame) {
        oBossIntro& card = createBossIntroCutin(cutscene(), "EXCEED PYXA", "SYN-002");
        card.bgPortraitSprite = ptPyxaExceed;
        card.bgOverlayColor = Color{184, 255, 57};
        card.bgDangerText = "GAME OVER - ";
        card.titleColor = Color{255, 79, 120};
        // This comes to 600, 60 more than the 540 frames between the card and endFrame, so the
        // card does not run out before the room change.
        card.cutinHoldTime = endFrame - cardFrame + 60;
    }
    if (t >= endFrame) CUT_VDH_Goal_End();
}

// Each stage pairs a sound and a burst of beams with a new counter text, and the beams grow from 6
// to 7, 9 and 10. The counter is spawned at frame 15 because setCounter only changes counters that
// exist.
void CUT_VDH_Transform() {
    constexpr int counterFrame = 15, halfFrame = 90, threeQuarterFrame = 165, nearlyFrame = 240, fullFrame = 330,
                  pullBackFrame = 457, exceedFrame = 465, whiteFrame = 675, endFrame = 795;
    const Real t = sceneFrame(CUT_VDH_Transform);
    if (t == 0) followDouble();
    if (t == counterFrame) spawn<oExceedPercentCount>(0, 0, cutscene().depth);
    if (t == halfFrame) {
        rezStage(snRezCheckpoint1, 6);
        setCounter("50%", rezFontMid, 1);
    }
    if (t == threeQuarterFrame) {
        rezStage(snRezCheckpoint2, 7);
        setCounter("75%", rezFontMid, 1);
    }
    if (t == nearlyFrame) {
        screenFlash();
        rezStage(snRezCheckpoint3, 9);
        setCounter("90%", rezFontHigh, 1.25, 2);
    }
    if (t == fullFrame) {
        screenFlash();
        playSound(snMaxRez);
        for (const oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) beamsRound(double_, 10);
        setPlayerCutsceneSprite(player_anim_fallMAX);
        setCounter("100%", rezFontHigh, 1.5, 5);
    }
    if (t == pullBackFrame) {
        // Only the current zoom is shifted, eight frames before the outburst; the target in zoom
        // stays as it was.
        camera().currentZoom -= 0.1;
        playSound(snWooshBreak);
    }
    if (t == exceedFrame) {
        ultBackground({255, 79, 120}, {237, 0, 110}, {237, 0, 110}, {117, 0, 60}, 0);
        screenFlash();
        playSound(snExceedRiff);
        playSound(snExceedRoar);
        setCounter("???%", rezFontHyper, 2, 10);
        for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) {
            double_.silhouette = false;
            double_.sprite = player_anim_exceedout;
            // The new sprite has to start at its first frame, not at the one the falling animation
            // had reached.
            double_.animFrame = 0;
            fx_general& pillar =
                createEffect(double_.x, double_.y, double_.depth + 1, sLightPillar, {.follow = double_, .scaleY = 15});
            pillar.loopsLeft = 99;
            ending.pillar = pillar;
        }
        ending.lightning = spawn<fxExceedLightning>(0, 0, cutscene().depth);
    }
    if (t >= exceedFrame) screenShake(10, 10);
    if (t == whiteFrame) {
        // This fade is not destroyed here: it stays over the change to CUT_VDH_Transform_02, which
        // lets it go.
        ending.fade = screenFade(cutscene(), 0.1, colors::white, 5940);
        for (oExceedPercentCount& counter : each<oExceedPercentCount>()) counter.active = false;
    }
    if (t > whiteFrame) {
        // Losing a tenth per frame brings the lightning below a tenth of its opacity after 22
        // frames, long before it is destroyed at endFrame.
        if (Instance* lightning = ending.lightning.get()) lightning->opacity *= 0.9;
    }
    if (t >= endFrame) {
        disableFinalUltBG();
        for (Ref<>* effect : {&ending.pillar, &ending.lightning}) {
            if (Instance* made = effect->get()) destroy(*made);
        }
        CUT_VDH_Transform_02();
    }
}

// Shards feed a flickering core above the double, the core turns steady at frame 270, sinks from
// 330 and merges at 420. Without a double no core is made here, so both pointers are tested
// wherever they are used.
void CUT_VDH_Goal_03() {
    constexpr int coreFrame = 0, shardsFrom = 30, shardsTo = 270, whiteFrame = 270, sinkFrom = 330, mergeFrame = 420,
                  endFrame = 465;
    constexpr Real above = 96, sinkDistance = 96, sinkFrames = 90;
    const Real t = sceneFrame(CUT_VDH_Goal_03);
    freezePlayer();
    oPlayerCutscene2* double_ = first<oPlayerCutscene2>();
    oAstralCore* core = first<oAstralCore>();
    if (t == coreFrame && double_) {
        // The lookup above ran before the core existed, so the pointer is set here for the rest of
        // this frame.
        core = &spawn<oAstralCore>(double_->x, double_->y - above, double_->depth - 1);
        fadeSound(mPyxaRetaliate, 0, 1);
    }
    if (t >= shardsFrom && t < shardsTo) {
        // Counting from shardsFrom puts the first shard on frame 30, then on 45, 60, 75 and 90.
        // Both sides are made whole numbers because % needs them.
        if (double_ && toInt(t - shardsFrom) % toInt(shardRate(t)) == 0) gatherShard(*double_);
        if (core) {
            // A new random factor each frame makes the core flicker: a base of 0.1 gives 0.08 to
            // 0.12, and 0.6 gives 0.48 to 0.72.
            core->size = coreBase(t) * randomRange(0.8, 1.2);
            core->fadeAlph = 1;
        }
    }
    if (t == whiteFrame) {
        stopSound(mPyxaRetaliate);
        screenFlash();
        playSound(snAEGThunder);
        if (core) {
            core->size = 1;
            core->fadeAlph = 0;
        }
    }
    // 96 over 90 frames is about 1.07 a frame, so the core reaches the double's height just as
    // mergeFrame comes. The height test stops it from sinking further.
    if (t >= sinkFrom && core && double_ && core->y < double_->y) core->y += sinkDistance / sinkFrames;
    if (t == mergeFrame) {
        playSound(snLandMineStart, {.pitch = 0.37});
        screenFlash();
        if (core) destroy(*core);
        if (double_) {
            double_->sprite = player_anim_fall;
            for (int burst = 0; burst < 2; ++burst) {
                createEffect(double_->x, double_->y, double_->depth - 10, sImpact,
                             {.scale = 2, .rotation = randomRange(0, 80)});
            }
        }
    }
    if (t >= endFrame) CUT_VDH_Transform();
}

}  // namespace

// Four talks follow one another, each with its own window, held ten frames before the next cue.
// The runner has to be taken over before the count is read, since that may set it to 0, and frame
// 0 prepares the doubles.
void CUT_VDH_Goal_02() {
    constexpr int talkFrame = 120, descentFrame = 210, lullFrame = 300, retaliationFrame = 390, endFrame = 510;
    takeOverTheRunner();
    freezePlayer();
    const Real t = cutscene().cutsceneFrames;
    if (t == 0) turnToEachOther();
    if (t <= talkFrame) fadeInDoubles();

    if (t == talkFrame) start_dialogue(cutscene(), "CUT_VDH1-D3");
    holdWhileTalking(t, talkFrame, descentFrame, descentFrame - 10);
    if (t == descentFrame) {
        ultBackground({233, 138, 255}, {138, 73, 255}, colors::black, colors::black, 45);
        playSound(mZevuvDescent, {.loop = true});
        screenFlash();
        playSound(snAEGThunder);
        start_dialogue(cutscene(), "CUT_VDH1-D4");
    }
    holdWhileTalking(t, descentFrame, lullFrame, lullFrame - 10);
    if (t == lullFrame) {
        // The looped tune is only faded here and is stopped at retaliationFrame. Pyxa's tune is
        // treated the same way in CUT_VDH_Goal_03.
        fadeSound(mZevuvDescent, 0, 1);
        disableFinalUltBG();
        start_dialogue(cutscene(), "CUT_VDH1-D5");
    }
    holdWhileTalking(t, lullFrame, retaliationFrame, retaliationFrame - 10);
    if (t == retaliationFrame) {
        ultBackground({184, 255, 57}, {6, 210, 42}, colors::black, colors::black, -45);
        stopSound(mZevuvDescent);
        playSound(mPyxaRetaliate, {.loop = true});
        screenFlash();
        playSound(snAEGThunder);
        start_dialogue(cutscene(), "CUT_VDH1-D6");
    }
    holdWhileTalking(t, retaliationFrame, endFrame, endFrame - 10);
    if (t >= endFrame) {
        disableFinalUltBG();
        CUT_VDH_Goal_03();
    }
}

// A row of the closing talk may name it; it has nothing left to do.
void CUT_VDHEnd_01() {}
REGISTER_COMMAND(CUT_VDHEnd_01);

}  // namespace qp
