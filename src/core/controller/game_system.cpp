// The controller's start-up and its step.
#include "core/game_system.h"

#include "combat/hitbox_view.h"
#include "core/controller/phases.h"
#include "core/core.h"
#include "core/store.h"
#include "dialogue/text.h"
#include "player/markers.h"
#include "player/player.h"
#include "progress/notice.h"
#include "progress/score.h"
#include "runtime/files.h"
#include "runtime/host.h"
#include "runtime/store.h"
#include "stage/checkpoint_record.h"
#include "ui/bindings.h"
#include "ui/config.h"
#include "ui/hud/debug_panel.h"
#include "ui/hud/hud.h"
#include "ui/prompts/gamepad_guide.h"
#include "ui/start/start_screens.h"
#include "ui/touch/overlay.h"

namespace qp {
namespace {

void readBuildFlags(BuildFlags& flags) {
    flags = global<BuildFlags>();
    flags.htmlBuild = flags.htmlBuild || flags.wvKBuild;
    // htmlBuild has to be settled first: it rules out a developer build, and then the marker is
    // not even looked for.
    flags.devBuild = !flags.htmlBuild && developerMarkerExists();
    if (flags.devBuild && (flags.betaBuild || flags.demoBuild)) debugLog("Game is still flagged as playtest build.");
}

void loadOptions(game_system& self) {
    globals().optimized = self.htmlBuild;
    InitControls(self);
    setWindowFullscreen(globals().fullscreen);
    self.damageText = globals().damageText;
    self.useCursor = globals().directionCursor;
}

// This runs on every step, so a changed setting takes hold by the next one. useHitstop and
// cutsceneSkip are only ever switched on here, and leaving those modes does not switch them back.
void applyOptions(game_system& self) {
    bindings().form_stick = !bindings().smash_stick;
    setWindowFullscreen(globals().fullscreen);
    if (isAlternateGameMode()) self.useHitstop = true;
    if (isBossRush()) self.cutsceneSkip = true;
}

void countTimersDown(game_system& self) {
    countDown(globals().fxDelay);
    countDown(self.genericTimer);
    countDown(self.roomInitFrames);
    countDown(self.pauseInitFrames);
    countDown(self.antiPauseFrames);
    // Reaching 0 while pauseQueue is still set tells stepPause that the next phase of the pause is
    // due. Without a queued pause the count is simply 0.
    self.pauseQueueFrames = self.pauseQueue ? max(self.pauseQueueFrames - 1, 0) : 0;
    // Topping this up after the countdown keeps it above 0, so mayPause refuses in scenes and on
    // the title screen.
    if (self.roomType == ROOM_TYPE_SCENE || here().titleScreen) self.antiPauseFrames = max(self.antiPauseFrames, 2);
}

void runQueuedRestart(game_system& self) {
    // The value is tested before it is lowered: a delay of 2 is seen as 2, 1 and 0, and the third
    // step restarts the room.
    if (self.roomRestartQueue && (*self.roomRestartQueue)-- <= 0) roomRestart();
}

void runRoomStartScript(game_system& self) {
    if (gameIsPaused() || !roomHasSettled() || self.roomStartScriptChecked) return;
    // The script is taken out of its member before it runs, so it runs once and may store a
    // successor. If this is not its target room, it stays stored for a later one.
    if (inRoom(self.roomStartScriptTarget)) std::exchange(self.roomStartScript, {})(self);
    self.roomStartScriptChecked = true;
}

void keepOverlays() {
    constexpr int guideDepth = 100;
    if (game().paused || game().roomType == ROOM_TYPE_FRONT_END || !bindings().gpVisual) {
        destroyAll<oControllerGuide>();
    } else if (!any<oControllerGuide>()) {
        spawn<oControllerGuide>(0, 0, guideDepth);
    }
    if (!hitMaskViewIsWanted()) destroyAll<oHitbox>();
    showTrainingText();
    offerTouchControls();
    if (saveWasRefused()) showSaveFailure();
}

// hitstopFrames stands still during a pause. The light pause depends on this: its few frames of
// hitstop hold play for as long as the pause lasts. The cooldown goes on regardless.
void countHitstopDown() {
    if (!gameIsPaused()) countDown(globals().hitstopFrames);
    countDown(globals().hitstopCD);
}

void keepCursor(const game_system& self) {
    constexpr int cursorDepth = 10;
    if (!self.useCursor) return destroyAll<oPlayerCursor>();
    if (any<oPlayer>() && !any<oPlayerCursor>()) spawn<oPlayerCursor>(0, 0, cursorDepth);
}

void leaveWaitingRooms(const game_system& self) {
    if (here().startUp) gotoRoom(roomAfter(room()));
    if (self.genericTimer == 0 && self.frames >= 5) {
        if (here().noticeFrames > 0) SlideTrans(here().noticeLeadsTo);
    }
    if (here().startScreen) startScreens();
}

// This comes after the pause check, so whoever clears canPause later in the frame blocks the next frame's.
void grantPause(game_system& self) {
    if (!self.paused && !any<oPlayer>()) {
        self.canPause = false;
    } else if (!self.pauseOverride) {
        self.canPause = true;
    }
    // The full pause has put the HUD to sleep with the rest of play, so it must be woken to show
    // once the menu is hidden.
    if (self.paused && self.hideUI && self.devBuild && self.roomType == ROOM_TYPE_STAGE) activateAll(kind<oHUD>);
}

void advanceClocks(game_system& self) {
    constexpr int second = 60, shaderPeriod = 12000;
    if (!globals().hitstopFrames && self.globalShader == GLOBAL_SHADER_TIMESTOP) self.globalShader = GLOBAL_SHADER_NONE;
    // The count runs from 0 to 59, so step reseeds the random numbers once in 60 steps.
    self.frames = (self.frames + 1) % second;
    self.shaderFrames = (self.shaderFrames + 1) % shaderPeriod;
    countDown(self.freezeCD);
}

void writeBuildLabel(const game_system& self) {
    if (!self.devText) return;
    std::string& label = self.devText->txt;
    // The label is written anew each step, which keeps the suffix below from piling up.
    label = self.demoBuild ? "DEMO VERSION" : self.betaBuild ? "PRE-RELEASE VERSION" : "";
    if (!self.useHitstop) label += " - HITSTOP OFF";
}

}  // namespace

void game_system::create() {
    if (!becomeHolder()) return;
    reseedRandom();
    readBuildFlags(*this);
    loadOptions(*this);
}

// The timers run down before stepPause reads them, and grantPause follows it, so a pause is judged
// by the permission left from the frame before.
void game_system::step() {
    depth = 15;  // its still covers the room, and the menus cover its still
    if (!inHitstop()) globals().hardStop = false;
    applyOptions(*this);
    countTimersDown(*this);
    runQueuedRestart(*this);
    runRoomStartScript(*this);
    if (frames == 0) reseedRandom();
    keepOverlays();
    countHitstopDown();
    stepPause(*this);
    if (!paused) {
        stepTimeFreeze(*this);
        keepCursor(*this);
        // This stands still while paused. After resumeGame it runs down from 10, and until it ends
        // gameIsPaused stays true and mayPause refuses a new pause.
        countDown(pauseExtraFrames);
    }
    leaveWaitingRooms(*this);
    grantPause(*this);
    advanceClocks(*this);
    writeBuildLabel(*this);
    SteamDoUpdate();
}

void game_system::alarm(int index) {
    if (index != 1) return;
    gotoRoom(Room::warnings);
    startScreenConfirm = false;
}

void game_system::cleanUp() {
    if (persistent) storeClient().shutDown();  // a spare copy must leave it to the real one
}

REGISTER_KIND(game_system);

void roomRestart() {
    // Emptying the queue keeps a waiting restart from firing a second time.
    game().roomRestartQueue.reset();
    stopAllSounds();
    SlideTrans(room());
}

void roomRestart(Real delay) {
    // A second request during the wait does not extend it but restarts the room at once.
    if (game().roomRestartQueue) return roomRestart();
    game().roomRestartQueue = toInt(delay);
}

// Score and checkpoints are cleared before the transition; a plain roomRestart keeps both.
void restartLevel() {
    resetScore();
    resetCheckpoints();
    roomRestart();
}

void quitGame() { requestQuit(); }

}  // namespace qp
