// What the controller does when a room begins and ends. The room's instances have been created and tuned by then.
#include "core/backdrop/parallax.h"
#include "core/core.h"
#include "core/debug.h"
#include "dialogue/text.h"
#include "player/body.h"
#include "player/player.h"
#include "progress/achievements.h"
#include "progress/records.h"
#include "progress/score.h"
#include "sound/common.h"
#include "stage/checkpoint_record.h"

namespace qp {
namespace {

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
    // PENDING oDoor: outside originH, with a player: for each door whose destination is lastRoom, stand her at (door.x,
    // door.box().bottom - 40); if that stage is cleared and the door has a next door (nextRoom) whose stage is not,
    // camCutsceneFocus(next.x, next.y - 32, 90, 3) and noControlFrames = 90. PENDING oGHPortalBig: outside originH,
    // with a player, when lastRoom is fireH, windH, waterH, groundH or originH: for each, stand her at (portal.x,
    // portal.box().top - 32).
    if (self.levelCleared) {
        // PENDING oDoor: set lvlClear on the door findPlaced(*currentLevel); with no currentLevel, in neoH only, on the
        // first act's door.
        self.currentLevel.reset();
        self.levelCleared = false;
    }
    setGameSpeedToCurrent();
}

void startStage() {
    // PENDING oLevelTimer: spawn one at depth 100 if there is none.
    setGameSpeedToCurrent();
    if (!isAlternateGameMode() && game().currentWorld != Room::globalH) setStageHub();
}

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
    if (!inRoom(Room::finalBattle)) self.finalPhaseIntro = false;
    if (self.roomType != ROOM_TYPE_STAGE) resetCheckpoints();
}

void startNoticeTimer(game_system& self) {
    constexpr int demoEndFrames = 240, shardGateFrames = 840;
    if (inRoom(Room::thankYouDemo)) {
        stopMusic();
        playSound(snStart);
        self.genericTimer = demoEndFrames;
    }
    if (inRoom(Room::getMoreShards)) self.genericTimer = shardGateFrames;
}

void standAtCheckpoint(const game_system& self, Player& pyxa, Real x) {
    pyxa.x = x;
    pyxa.y = self.checkpointY;
    pyxa.noControlFrames = 5;
    pyxa.hasControl = false;
    camGotoInstant(pyxa.x, pyxa.y);
    camera().tempScrollSpeedCoeff = 0;
    camera().tempScrollSpeedCoeffFrames = 3;
    bgSwapCheckpoint(self.checkpointBGShow, self.checkpointBGHide);
}

void restoreStoryCheckpoint(game_system& self, Player& pyxa) {
    constexpr Real underBridgeDrop = 100, underBridgeX = -896, finalBattleNodes = 100;
    const bool underBridge = inRoom(Room::zevuvBattle1) && self.checkpointY > pyxa.y + underBridgeDrop;
    // PENDING oCheckpoint: if underBridge, set active on every one.
    if (inRoom(Room::finalBattle)) self.checkpointNodes = finalBattleNodes;
    standAtCheckpoint(self, pyxa, underBridge ? underBridgeX : self.checkpointX);
    pyxa.nodes = self.checkpointNodes;
    // PENDING oLevelTimer: elapsedTime = checkpointTime, initTime -= checkpointTime, elapsedFrameTime =
    // checkpointFrameTime.
}

void restoreModeRun(const game_system& self, Player& pyxa) {
    if (self.checkpointX > 0 || self.checkpointY > 0) standAtCheckpoint(self, pyxa, self.checkpointX);
    // PENDING oLevelTimer: elapsedTime = modeElapsedTime, initTime -= modeElapsedTime, elapsedFrameTime =
    // modeElapsedFrameTime.
}

void restoreCheckpoint(game_system& self, Player& pyxa) {
    if (isAlternateGameMode()) {
        if (self.roomType == ROOM_TYPE_STAGE) restoreModeRun(self, pyxa);
    } else if (self.checkpointBoss) {
        // PENDING goToBossCheckpoint: call it here.
    } else if (self.hasCheckpoint()) {
        restoreStoryCheckpoint(self, pyxa);
    } else {
        resetCheckpoints();
    }
}

void startStoryMoments(game_system& self) {
    const bool showsAScene = self.roomType == ROOM_TYPE_SCENE || inRoom(Room::globalH, Room::zevuvBattle1);
    self.rewatchingScene = self.lastRoom == Room::sceneSelect && showsAScene;

    if (!inRoom(Room::originH)) return;
    // PENDING oLevelTrans: when lastRoom is backerRoom, put the player 48 px left of it: face(-1), velocity (-10, -5),
    // noControlFrames 3. PENDING start_dialogue: when lastRoom is not backerRoom and originSeed is not cleared, start
    // "DIA_OGN-HUB1".
}

}  // namespace

void game_system::roomStart() {
    stopAllSounds();
    holdPlayWhileSettling(*this);
    queuedGameMode = gameMode;
    modeStageIdxAdded = false;
    currentWorld = std::max(currentWorld, Room::neoH);
    globalShader = GLOBAL_SHADER_NONE;

    activateAll();
    destroyAll<player_dead>();
    toggleDebugMode(debugMode);
    toggleDebugCollision(debugCollision);
    devText = makeBuildLabel();
    if (!any<game_score>()) spawn<game_score>(0, 0, 10);

    startByType(*this);
    startNoticeTimer(*this);
    globals().gameSpeed = 1;  // the frame rate keeps the option's speed

    if (oPlayer* pyxa = first<oPlayer>(); pyxa && !pyxa->cutscene) {
        restoreCheckpoint(*this, *pyxa);
        // PENDING CreatePlayerGUI: call it here.
    }
    // PENDING oHUD: if one exists, trainingText becomes a fresh, hidden oText for showTrainingText to fill.
    if (lastRoom != room()) resetScore();
    startStoryMoments(*this);
    lastRoom = room();
    if (roomType == ROOM_TYPE_HUB && !inRoom(Room::globalH) && RudezBattleRequired()) SlideTrans(Room::globalH);
}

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
