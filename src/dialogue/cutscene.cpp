/*
 * Drives scenes from one persistent runner, which the steps reach through cutscene(). Once a frame
 * it counts the frame, looks for a skip, holds the player, calls the current step and then moves
 * the splash fade. Because the count comes before the call, a step that is set but not called
 * first sees frame 1; frame 0 is seen by the direct call that starts it. Starting a step drops the
 * skip of the one before.
 */
#include "dialogue/cutscene.h"

#include "core/camera/triggers.h"
#include "core/core.h"
#include "dialogue/box/phases.h"
#include "dialogue/box/table.h"
#include "dialogue/commands.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/attackable.h"
#include "enemies/goto.h"
#include "player/player.h"

namespace qp {
namespace {

// Outside story mode every scene is skipped. One that has no skip plays out without its words.
void checkSkip(game_cutscene& self) {
    // The count has already gone up when this runs, so a step gets its call at frame 1 before a
    // forced skip can cut in at 2.
    const bool forced = self.cutsceneFrames >= 2 && isAlternateGameMode();
    self.skipScript ? PlayerInputCheck(self) : PlayerButtonReset(self);

    // Forty held frames take the timer from 40 to 0, and the next one runs the skip. A release
    // before then refills it.
    if (!forced && !self.key_start_hold) {
        self.skip_timer = self.max_skip_timer;
    } else if (!forced && self.skip_timer > 0) {
        --self.skip_timer;
    } else {
        // The box goes first, because skips such as CUT_TD4_B1_End wait for textboxIsOpen() to
        // turn false before they finish.
        closeTextboxNow();
        self.skipScript(self);
    }
}

void holdPlayer() {
    game().canPause = false;
    for (oPlayer& pyxa : each<oPlayer>()) {
        // Raised again each frame, so these holds lapse by themselves after the scene, and a
        // longer count already running is not cut short.
        atLeast(pyxa.noControlFrames, 2);
        atLeast(pyxa.recoveryFrames, 2);
        atLeast(pyxa.noFlashFrames, 2);
    }
}

void fadeSplash(SplashArt& splash) {
    if (splash.active) {
        if (splash.splashMini) splash.fadeAlph = 1;
        if (splash.fadeAlph < 1) {
            splash.fadeAlph += splash.fadeSpeed;
        } else if (splash.splashAlph < 1) {
            // At a speed of 0.05 the fill takes about 20 frames and the picture about 10 more.
            // Either may overshoot 1, so drawSplash caps them.
            splash.splashAlph += 2 * splash.fadeSpeed;
        }
    } else if (splash.splashFade) {
        splash.splashAlph = max(splash.splashAlph - splash.fadeSpeed, 0);
        // The fill stays untouched until the picture is gone. With splashFade cleared, the last
        // branch then fades the fill from the next frame on.
        if (splash.splashAlph > 0) return;
        splash.splashSprite = {};
        splash.splashFade = false;
    } else if (splash.fadeAlph > 0) {
        splash.splashAlph = max(splash.splashAlph - splash.fadeSpeed, 0);
        splash.fadeAlph = max(splash.fadeAlph - splash.fadeSpeed, 0);
        if (splash.fadeAlph <= 0) splash.splashSprite = {};
    }
}

void drawSplash(const SplashArt& splash) {
    constexpr Real midX = screenWidth / 2, midY = screenHeight / 2, shadowDrop = 20;
    const Real opacity = min(splash.splashAlph, 1);
    if (splash.splashMini) {
        drawSprite(splash.splashSprite, 0, midX, midY + shadowDrop,
                   {.scale = splash.splashScale, .tint = colors::black, .opacity = opacity * 0.33});
    } else if (!splash.fadeTrans && splash.fadeAlph > 0) {
        fillView(splash.fadeColor, min(splash.fadeAlph, 1));
    }
    drawSprite(splash.splashSprite, 0, midX, midY, {.scale = splash.splashScale, .opacity = opacity});
}

SplashArt& raiseSplash(Sprite picture, Real fadeSpeed) {
    // The opacities are left alone, so a picture raised over one that is fully shown replaces it
    // at once, without a new fade.
    SplashArt& splash = cutscene().splashArt;
    splash.active = true;
    splash.splashSprite = picture;
    splash.fadeSpeed = fadeSpeed;
    splash.splashMini = false;
    return splash;
}

void openWith(Script<> step, Real fadeSpeed) {
    oTrans& curtain = the<oTrans>();
    curtain.type = Curtain::Fade;
    curtain.transFadeCoeff = fadeSpeed;
    cutsceneSetActiveScript(step);
}

void steerDuringScenes(bool steers) {
    if (auto* area = nearest<trigCameraFocus>(camera().x, camera().y)) area->cutsceneOverride = steers;
}

}  // namespace

void game_cutscene::create() {
    if (!becomeHolder()) return;
    depth = 75;  // where the text box is at other times
    PlayerControlInit(*this);
    dialogueTable() = readDialogueTable();
}

void game_cutscene::roomStart() {
    cutsceneDeactivate();
    cutsceneTimer = 0;
    ignoreTextbox = false;
    cutArgs.clear();
    skip_timer = max_skip_timer;
    PlayerButtonReset(*this);

    if (inRoom(Room::gameIntroCutscene)) openWith(CUT_Intro, 0.033);
    if (here().tutorial) {
        the<oTrans>().transFadeColor = colors::white;
        openWith(CUT_TutorialIntro_0, 0.1);
    }
}

void game_cutscene::step() {
    if ((inHitstop() && globals().hardStop) || gameIsPaused()) return;
    if (cutsceneActive) {
        ++cutsceneFrames;
        checkSkip(*this);
        holdPlayer();
    } else {
        cutsceneFrames = 0;
        skipScript = {};
        skip_timer = max_skip_timer;
    }
    if (ignoreTextbox || !textboxIsOpen()) countDown(cutsceneTimer);
    cutsceneScript(*this);
    fadeSplash(splashArt);
}

void game_cutscene::drawScreen() {
    constexpr Real hintBottom = 704;
    if (!cutsceneActive) return;
    drawSplash(splashArt);
    if (obj_textbox* box = first<obj_textbox>()) {
        const bool peeking = box->done_typing && box->key_heavy_hold;  // at what lies behind it
        if (!peeking) drawTextbox(*box);
    } else if (key_start_hold && skip_timer < max_skip_timer) {
        drawSkipHint(hintBottom);
    }
}

REGISTER_KIND(game_cutscene);

bool cutsceneIsActive() { return textboxIsOpen() || cutscene().cutsceneActive; }

void cutsceneSetActiveScript(Script<> step) {
    game_cutscene& runner = cutscene();
    if (runner.cutsceneActive && runner.cutsceneScript == step) return;
    runner.cutsceneActive = true;
    runner.cutsceneScript = step;
    runner.skipScript = {};
    runner.cutsceneFrames = 0;
}

Real sceneFrame(Script<> step, Script<> skip) {
    cutsceneSetActiveScript(step);
    // Set after the start, which clears the skip. An empty one leaves the current skip in place.
    if (skip) cutscene().skipScript = skip;
    return cutscene().cutsceneFrames;
}

void holdSceneAt(Real frame) {
    // A step usually reads its frame before it calls this. Held at 35, it reads 36 on every frame
    // while the count is put back to 35, so an event meant to happen once must lie later than 36.
    if (textboxIsOpen()) cutscene().cutsceneFrames = min(cutscene().cutsceneFrames, frame);
}

void cutsceneDeactivate() {
    game_cutscene& runner = cutscene();
    runner.cutsceneActive = false;
    runner.cutsceneScript = runner.skipScript = {};
    runner.cutsceneFrames = 0;
    cutsceneResetSplash();
}
REGISTER_COMMAND(cutsceneDeactivate);

void cutsceneShowSplash(Sprite picture, Real fadeSpeed, Color fill) {
    raiseSplash(picture, fadeSpeed).fadeColor = fill;
}

void cutsceneShowSplashTrans(Sprite picture) {
    // A speed of 1 completes the unseen fill in one frame, and the picture, gaining 2, is full in
    // the next.
    cutsceneShowSplash(picture, 1, colors::black);
    cutscene().splashArt.fadeTrans = true;
}

void cutsceneShowSplashMini(Sprite picture, Real fadeSpeed) { raiseSplash(picture, fadeSpeed).splashMini = true; }

void cutsceneSplashScale(Real scale) { cutscene().splashArt.splashScale = scale; }

void cutsceneSplashFadeOut(Real speed) {
    SplashArt& splash = cutscene().splashArt;
    splash.active = false;
    splash.splashFade = true;
    splash.fadeSpeed = speed;
}

// A picture without its fill is one scene's choice, so the fill comes back. How the last picture faded and was drawn
// stays until a picture is shown again.
void cutsceneResetSplash() {
    SplashArt& splash = cutscene().splashArt;
    splash = {.splashMini = splash.splashMini, .splashFade = splash.splashFade};
}

void camArenaDialogue() {
    oCamera& eye = camera();
    eye.followLock = eye.follow = eye.followH = eye.followV = nearest<oCameraFocusCut>(eye.x, eye.y);
    steerDuringScenes(false);
}
REGISTER_COMMAND(camArenaDialogue);

void camArenaDialogueEnd() {
    // Only the lock is dropped here; follow, followH and followV keep the marker until other code
    // sets them.
    camera().followLock = {};
    steerDuringScenes(true);
}
REGISTER_COMMAND(camArenaDialogueEnd);

void cutsceneBossResetNeutral(Kind bossKind) {
    constexpr Real standOff = 64;
    // Checking the first instance covers the whole kind, which is what lets the loop below use
    // static_cast. With no instance, nobody is moved.
    const auto* leader = as<class_attackable>(first(bossKind));
    if (!leader) return;
    for (Instance& instance : each(bossKind)) {
        auto& boss = static_cast<class_attackable&>(instance);
        boss.state = ENEMY_STATE_FREE;
        boss.stunTime = 0;
        EnemyGotoPosition(boss, boss.xStart, boss.yStart, {.rate = 10, .minSpeed = 3, .snapDist = 4});
    }
    for (oPlayer& pyxa : each<oPlayer>()) {
        pyxa.state = PLAYER_STATE_FREE;
        pyxa.face(1);
        // With arenaLeft at 320 she walks to x = 384 and keeps her own height.
        PlayerGotoPosition(leader->arenaLeft + standOff, pyxa.y,
                           {.rate = 10, .minSpeed = 3, .snapDist = 4, .maxSpeed = 20});
    }
}

}  // namespace qp
