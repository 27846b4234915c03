/*
 * Play is stopped in one of two ways. The full pause takes several steps, in which stepPause calls
 * pauseGame again for each phase: arm, take a still and open the menu, then put play to sleep;
 * forcePause, pauseQueue and pauseQueueFrames say which is due. The light pause, for sandbox rooms
 * and html builds, leaves everything awake and holds it in hitstop. gameIsPaused answers for both,
 * and also for the frames around them.
 */
#include "core/pause.h"

#include "core/controller/phases.h"
#include "core/core.h"
#include "dialogue/text.h"
#include "music/tunes.h"
#include "player/player.h"
#include "ui/bindings.h"
#include "ui/hud/level_timer.h"
#include "ui/menu/training_menu.h"

namespace qp {
namespace {

// The controller lowers this once a step. Set to 5 when the still is taken, it reaches 0 on the
// fifth step after, and play goes to sleep then.
constexpr int framesUntilSleep = 5;
constexpr int heldWhilePaused = 20, heldAfterResume = 10;
constexpr Real lightPauseHitstop = 5;

// Whether the player ignored hitstop before a pause that leaves her awake.
struct LightPause {
    bool pausePlayerHSIg = false;
};

void stopClockAndSound() {
    for (oLevelTimer& timer : each<oLevelTimer>()) timer.pauseStart = clockMicros();
    // The pause music has to start after this, or it would be silenced with the rest.
    pauseAllSounds();
    playSoundIfIdle(mPause, {.gain = the<game_sound>().musicVol, .loop = true});
}

// Moving initTime forward by the length of the pause leaves the elapsed time unchanged: a pause
// from second 10 to second 14 moves it by 4.
void restartClockAndSound() {
    for (oLevelTimer& timer : each<oLevelTimer>()) {
        // A freeze that began before the pause and still runs leaves it out when it ends.
        if (!timer.freezeStart) timer.initTime += clockMicros() - timer.pauseStart;
    }
    resumeAllSounds();
    stopSound(mPause);
}

void openPauseMenu() {
    if (any<oMenuPaged>()) return;
    oMenuPaged& menu = spawn<oMenuPaged>(0, 0);
    menu.page = menu.previousPage = MENU_PAGE_PAUSE;
}

void unpause(game_system& self, Real recoveryFrames) {
    self.paused = self.hideUI = false;
    self.pauseSprite = {};
    destroyAll<oMenuPaged>();
    if (oPlayer* pyxa = first<oPlayer>()) atLeast(pyxa->recoveryFrames, recoveryFrames);
}

bool mayPause(const game_system& self) {
    return self.canPause && !self.paused && roomHasSettled() && self.pauseExtraFrames <= 0 &&
           self.antiPauseFrames <= 0 && self.pauseInitFrames <= 0;
}

// Whatever draws in screen space goes back into the room for a frame, or the still would miss it.
void armPause(game_system& self) {
    carryLevelTimer();
    self.forcePause = self.pauseQueue = true;
    self.pauseQueueFrames = framesUntilSleep;
    self.pauseExtraFrames = heldWhilePaused;
    for (class_active& active : each<class_active>()) active.guiDraw = false;
}

// This runs a step after armPause, which gives the room a frame to be drawn with guiDraw off
// before the capture.
void stillThePicture(game_system& self) {
    self.paused = true;
    self.forcePause = false;
    self.pauseQueueFrames = framesUntilSleep;
    self.pauseExtraFrames = heldWhilePaused;
    // The capture precedes openPauseMenu, so the menu is not part of the still.
    self.pauseSprite = captureScreen();
    stopClockAndSound();
    openPauseMenu();
    destroy(self.trainingText);
    resetGameSpeedTemp();
}

void putPlayToSleep(game_system& self) {
    self.pauseQueue = false;
    for (Instance& instance : each<Instance>()) {
        // What is a class_system stays awake, since something has to run the pause and end it.
        if (!is<class_system>(instance)) deactivate(instance);
    }
}

void startLightPause(game_system& self) {
    self.paused = true;
    raiseHitstop(lightPauseHitstop);
    // While she ignores hitstop it would not hold her, so the setting is taken away here and given
    // back by endLightPause.
    if (oPlayer* pyxa = first<oPlayer>())
        global<LightPause>().pausePlayerHSIg = std::exchange(pyxa->hitstopIgnore, false);
}

void endLightPause(game_system& self) {
    unpause(self, 2);
    // The value is set, not raised, so play moves again after these 5 frames even if a longer
    // hitstop was running before the pause.
    globals().hitstopFrames = lightPauseHitstop;
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->hitstopIgnore = global<LightPause>().pausePlayerHSIg;
}

// Gives true if a press brought the menu back, and so is spent.
bool hideOrShowMenu(game_system& self) {
    if (!self.paused || self.htmlBuild) return false;
    const oMenuPaged* menu = first<oMenuPaged>();
    const bool onPausePage = menu && menu->page == MENU_PAGE_PAUSE;
    if (onPausePage && self.hideUI) {
        self.hideUI = !anyKeyPressed() && !gamepad_get_pressed(self.gamepadIndex);
        return !self.hideUI;
    }
    // Off the pause page, or with no menu, this also clears hideUI.
    self.hideUI = onPausePage && (keyPressed(Key::Alt) || padPressed(self.gamepadIndex, PadButton::LeftStick));
    return false;
}

}  // namespace

bool gameIsPaused() {
    const game_system& self = game();
    // A front-end room never counts as paused, whatever the flags say.
    return self.roomType != ROOM_TYPE_FRONT_END &&
           (self.paused || self.pauseExtraFrames > 0 || self.pauseQueue || self.pauseQueueFrames > 0);
}

void stepPause(game_system& self) {
    const bool pressIsSpent = hideOrShowMenu(self);
    PlayerInputCheck(self);
    // Start is ignored while the phases run, so a pause cannot be resumed before play is asleep.
    const bool startPressed = self.key_start && !pressIsSpent && !self.pauseQueue;
    const bool nextPhaseIsDue = self.forcePause || (self.pauseQueue && self.pauseQueueFrames == 0);

    if (nextPhaseIsDue || (startPressed && !self.paused)) {
        self.htmlBuild ? pauseGameWEB() : pauseGame();
    } else if (startPressed && !self.hideUI) {
        self.htmlBuild ? resumeGameWEB() : resumeGame();
    }
}

// The tests follow the order of the phases, except that the still is asked for before the arming.
// A call that fits none of them does nothing.
void pauseGame() {
    game_system& self = game();
    if (here().sandbox) {
        pauseGameTraining();
    } else if (self.forcePause) {
        stillThePicture(self);
    } else if (mayPause(self)) {
        armPause(self);
    } else if (self.pauseQueue && self.pauseQueueFrames == 0) {
        putPlayToSleep(self);
    }
}

void resumeGame() {
    if (here().sandbox) return resumeGameTraining();
    game_system& self = game();
    self.pauseQueue = false;
    self.pauseExtraFrames = heldAfterResume;
    // Play is woken before the next two calls, which reach for the player and the level timers.
    activateAll();
    unpause(self, 1);
    restartClockAndSound();
    setGameSpeedToCurrent();
}

void pauseGameTraining() {
    game_system& self = game();
    startLightPause(self);
    // hudVisible receives the old value of hideHUD, not its opposite, and resumeGameTraining
    // copies it back as it is.
    self.hudVisible = std::exchange(self.hideHUD, true);
    if (!any<oMenuPaged>()) spawn<oMenuTraining>(0, 0);
}

void resumeGameTraining() {
    game_system& self = game();
    // Without this test, a resume with no pause before it would overwrite hideHUD with a stale
    // value.
    if (self.paused) self.hideHUD = self.hudVisible;
    endLightPause(self);
}

// Nothing is put to sleep and no still is taken, so the whole pause fits into one call and needs
// no phases.
void pauseGameWEB() {
    if (!game().canPause) return;
    startLightPause(game());
    openPauseMenu();
    stopClockAndSound();
}

void resumeGameWEB() {
    endLightPause(game());
    restartClockAndSound();
}

}  // namespace qp
