// What the controller does when a room begins and ends. The room's instances have been created and tuned by then.
#include "bosses/zevuv/zevuv.h"
#include "core/backdrop/parallax.h"
#include "core/core.h"
#include "core/debug.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/text.h"
#include "dialogue/textbox.h"
#include "player/body.h"
#include "player/player.h"
#include "progress/achievements.h"
#include "progress/records.h"
#include "progress/score.h"
#include "sound/common.h"
#include "stage/checkpoint.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "stage/hub/arrival.h"
#include "ui/hud/hud.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// Clears whatever pause the last room left behind, and opens the new one in a short hitstop.
// Dropping pauseSprite also makes the controller's draw return early, so no old still shows up.
void holdPlayWhileSettling(game_system& self) {
    self.roomStartScriptChecked = false;
    self.roomInitFrames = self.maxRoomInitFrames;
    globals().hitstopFrames = self.htmlBuild ? 20 : 5;
    globals().hitstopCD = 0;

    self.paused = self.forcePause = self.pauseQueue = self.pauseOverride = false;
    self.pauseExtraFrames = 5;
    self.pauseInitFrames = 15;
    self.pauseQueueFrames = self.antiPauseFrames = 0;
    self.pauseSprite = {};
    // Relies on the order of the Room values: only rooms that come after the menu can be paused.
    self.canPause = room() > Room::menu;
}

oText& makeBuildLabel() {
    oText& label = spawn<oText>(screenWidth * 0.99, screenHeight * 0.96, 10);
    label.gui = true;
    label.align = Align::topRight;
    label.size = label.opacity = 0.5;
    return label;
}

void returnToStory(game_system& self) {
    self.cutsceneSkip = false;
    self.gameMode = GAME_MODE_STORY;
}

void startHub(game_system& self) {
    roomStartAchievementsSystem();
    returnToStory(self);
    resetScore();
    self.currentWorld = room();
    placePlayerInHub();
    // The door is marked before currentLevel is dropped, and levelCleared is then lowered so that
    // the next visit to a hub does not mark it again.
    if (self.levelCleared) {
        markLastDoorCleared();
        self.currentLevel.reset();
        self.levelCleared = false;
    }
    setGameSpeedToCurrent();
}

void startStage() {
    // A timer that already exists is kept, so there is one at most from here. restoreCheckpoint
    // sets its time later, which is why it has to be there by then.
    if (!any<oLevelTimer>()) spawn<oLevelTimer>(0, 0, 100);
    setGameSpeedToCurrent();
    if (!isAlternateGameMode() && game().currentWorld != Room::globalH) setStageHub();
}

// Sets roomType first, since restoreCheckpoint, startStoryMoments and the end of roomStart all
// read it. Scenes and hubs drop the score and the current level, while a stage keeps both.
void startByType(game_system& self) {
    self.roomType = roomTypeOf(room());
    switch (self.roomType) {
        case ROOM_TYPE_FRONT_END:
            resetGameSpeedTemp();
            returnToStory(self);
            break;
        case ROOM_TYPE_SCENE:
            resetScore();
            returnToStory(self);
            self.levelCleared = false;
            self.currentLevel.reset();
            break;
        case ROOM_TYPE_HUB: startHub(self); break;
        case ROOM_TYPE_STAGE: startStage(); break;
        case ROOM_TYPE_TRAINING: break;
    }
    if (!here().finale) self.finalPhaseIntro = false;
    // Checkpoints last only from one start of a stage to the next; passing through any other type
    // of room drops them.
    if (self.roomType != ROOM_TYPE_STAGE) resetCheckpoints();
}

void startNoticeTimer(game_system& self) {
    if (inRoom(Room::thankYouDemo)) {
        stopMusic();
        playSound(snStart);
    }
    // A room without notice frames leaves genericTimer as it was.
    if (here().noticeFrames > 0) self.genericTimer = here().noticeFrames;
}

void standAtCheckpoint(const game_system& self, Player& pyxa, Real x) {
    resumePlayerAt(pyxa, x, self.checkpointY);
    bgSwapCheckpoint(self.checkpointBGShow, self.checkpointBGHide);
}

void restoreStoryCheckpoint(game_system& self, Player& pyxa) {
    constexpr Real underBridgeDrop = 100, underBridgeX = -896, finalBattleNodes = 100;
    // Y grows downward, so this asks whether the checkpoint lies more than 100 below the place
    // where the room put her: with her at 500, one at 620 counts and one at 590 does not. It must
    // be worked out before standAtCheckpoint moves her.
    const bool underBridge = inRoom(Room::zevuvBattle1) && self.checkpointY > pyxa.y + underBridgeDrop;
    // Under the bridge every post becomes active; otherwise the |= leaves each as it was.
    for (oCheckpoint& post : each<oCheckpoint>()) post.active |= underBridge;
    // Written to the controller before it is copied to her below, so the finale gives 100 nodes
    // whatever the checkpoint had stored.
    if (here().finale) self.checkpointNodes = finalBattleNodes;
    standAtCheckpoint(self, pyxa, underBridge ? underBridgeX : self.checkpointX);
    pyxa.nodes = self.checkpointNodes;
    for (oLevelTimer& timer : each<oLevelTimer>()) timer.resumeFrom(self.checkpointTime, self.checkpointFrameTime);
}

void restoreModeRun(const game_system& self, Player& pyxa) {
    // A checkpoint at 0, 0 stands for none: she stays where the room put her, but the timers still
    // resume from the time of the run.
    if (self.checkpointX > 0 || self.checkpointY > 0) standAtCheckpoint(self, pyxa, self.checkpointX);
    for (oLevelTimer& timer : each<oLevelTimer>()) timer.resumeFrom(self.modeElapsedTime, self.modeElapsedFrameTime);
}

// The first match decides: an alternate mode, then a boss checkpoint, then an ordinary one. An
// alternate mode outside a stage restores nothing, and the story without a checkpoint clears what
// is left of old ones.
void restoreCheckpoint(game_system& self, Player& pyxa) {
    if (isAlternateGameMode()) {
        if (self.roomType == ROOM_TYPE_STAGE) restoreModeRun(self, pyxa);
    } else if (self.checkpointBoss) {
        goToBossCheckpoint();
    } else if (self.hasCheckpoint()) {
        restoreStoryCheckpoint(self, pyxa);
    } else {
        resetCheckpoints();
    }
}

// Puts her 48 to the left of the exit, facing away from it and thrown left and upward. Control is
// withheld for three frames so that held keys do not cancel the throw at once.
void tumbleOutOfBackerRoom() {
    oPlayer* pyxa = first<oPlayer>();
    const oLevelTrans* exit = first<oLevelTrans>();
    if (!pyxa || !exit) return;
    pyxa->x = exit->x - 48;
    pyxa->y = exit->y;
    pyxa->face(-1);
    pyxa->velX = -10;
    pyxa->velY = -5;
    pyxa->noControlFrames = 3;
}

// The seed must be unlocked in either case. A rewatch then plays even after the stage is cleared,
// while in normal play the scene is due only before that, and not on the way back from the shop or
// originH.
bool seedUnlockSceneIsDue(const game_system& self) {
    const bool justSteppedOut = self.lastRoom == Room::shop || self.lastRoom == Room::originH;
    return checkOriginSeedUnlocked() && (self.rewatchingScene || (!stageCleared(Room::originSeed) && !justSteppedOut));
}

// Zevuv's bridge, opened from the scene menu, skips to its ending: he is gone and the view is dark.
void replayTheBridgeEnding() {
    destroyAll(kind<oZevuv>);
    if (Layer* blackout = findLayer("Blackout")) blackout->visible = true;
    if (Layer* bridge = findLayer("Bridge")) bridge->visible = false;
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->hasControl = false;
    CUT_VDH_Goal_02();
}

void startStoryMoments(game_system& self) {
    const bool showsAScene = self.roomType == ROOM_TYPE_SCENE || inRoom(Room::globalH, Room::zevuvBattle1);
    // Has to be settled before seedUnlockSceneIsDue is asked below, which reads it.
    self.rewatchingScene = self.lastRoom == Room::sceneSelect && showsAScene;
    if (self.rewatchingScene && inRoom(Room::zevuvBattle1)) replayTheBridgeEnding();
    // A roomStartScript that is already set is left alone.
    if (inRoom(Room::globalH) && !self.roomStartScript && seedUnlockSceneIsDue(self)) {
        self.roomStartScript = CUT_HUB_OGN_Unlock_01;
    }

    if (!inRoom(Room::originH)) return;
    if (self.lastRoom == Room::backerRoom) {
        tumbleOutOfBackerRoom();
    } else if (!stageCleared(Room::originSeed)) {
        // Plays on every arrival until originSeed is cleared, except when she tumbles in from the
        // backer room.
        start_dialogue(self, "DIA_OGN-HUB1");
    }
}

}  // namespace

// Until lastRoom is overwritten near the end, it still names the room before this one. The score
// reset and startStoryMoments depend on that, so they must come first. A restart of the same room
// finds the two equal and keeps the score, unless the type of room has reset it.
void game_system::roomStart() {
    stopAllSounds();
    holdPlayWhileSettling(*this);
    queuedGameMode = gameMode;
    modeStageIdxAdded = false;
    // Raises anything below neoH to neoH; startHub then sets the hub's own room.
    currentWorld = std::max(currentWorld, Room::neoH);
    globalShader = GLOBAL_SHADER_NONE;

    activateAll();
    destroyAll<player_dead>();
    // Both switches are given the value they already have, which applies it to the new room and
    // flips nothing.
    toggleDebugMode(debugMode);
    toggleDebugCollision(debugCollision);
    devText = makeBuildLabel();
    if (!any<game_score>()) spawn<game_score>(0, 0, 10);

    startByType(*this);
    startNoticeTimer(*this);
    globals().gameSpeed = 1;  // the frame rate keeps the option's speed

    // A player in a cutscene stays where the room put her and gets no HUD here.
    if (oPlayer* pyxa = first<oPlayer>(); pyxa && !pyxa->cutscene) {
        restoreCheckpoint(*this, *pyxa);
        CreatePlayerGUI();
    }
    if (lastRoom != room()) resetScore();
    startStoryMoments(*this);
    lastRoom = room();
    // globalH itself is left out, or the transition would lead from that room into itself again
    // and again.
    if (roomType == ROOM_TYPE_HUB && !inRoom(Room::globalH) && RudezBattleRequired()) SlideTrans(Room::globalH);
}

// Ends a freeze without thaw, so that freezeFrames does not run on into the next room, and starts
// the cooldown in full. In rooms up to start, music and sounds are left playing.
void game_system::roomEnd() {
    frozen = false;
    freezeFrames = 0;
    freezeCD = maxFreezeCD;
    activateAll();
    if (room() > Room::start) {
        stopMusic();
        stopAllSounds();
    }
}

}  // namespace qp
