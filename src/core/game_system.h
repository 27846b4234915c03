#pragma once

#include <span>

#include "core/active.h"
#include "core/build_flags.h"
#include "core/globals.h"
#include "core/rooms.h"
#include "player/input.h"

namespace qp {

struct oText;

enum GameMode {
    GAME_MODE_STORY,
    GAME_MODE_QUICK_ATK,
    GAME_MODE_STAGE_RUSH_PURE,
    GAME_MODE_THREAT_LEVEL_MAX,
    GAME_MODE_BOSS_RUSH_PURE,
    GAME_MODE_TEST_LIST,
    GAME_MODE_STAGE_RUSH,
    GAME_MODE_BOSS_RUSH,
};

// What the whole picture is shown through. While there is one, instances leave their own shaders off.
enum GlobalShader {
    GLOBAL_SHADER_NONE,
    GLOBAL_SHADER_DISTORTION,
    GLOBAL_SHADER_FALL_RETURN,
    GLOBAL_SHADER_TINT,  // in globalOverlayColor
    GLOBAL_SHADER_TIMESTOP,
    GLOBAL_SHADER_DRAMATIC,
    GLOBAL_SHADER_DEATH,
    GLOBAL_SHADER_REVIVE,
};

using LayerNames = std::vector<std::string>;

// The mode being played, and how far its run of stages has come.
struct ModeRun {
    GameMode gameMode = GAME_MODE_STORY;
    GameMode queuedGameMode = GAME_MODE_STORY;  // chosen in the menu, not yet begun
    std::span<const Room> modeStageList;
    int modeStageIdx = 0;
    bool modeStageIdxAdded = false;
    Real modeElapsedTime, modeElapsedFrameTime;  // the level timer, carried from stage to stage
};

// Where the player is, where she came from, and what waits to happen there.
struct RoomFlow {
    static constexpr int maxRoomInitFrames = 5;

    RoomType roomType = ROOM_TYPE_FRONT_END;
    std::optional<Room> lastRoom;
    int roomInitFrames = maxRoomInitFrames;  // camera, music and triggers wait for the room to settle
    Room currentWorld = Room::menu;          // the hub that a stage leads back to
    std::optional<int> currentLevel;         // the placed id of the hub door she went through
    bool levelCleared = false;
    bool finalPhaseIntro = false;
    bool cutsceneSkip = false;  // a boss's introduction has been seen
    bool rewatchingScene = false;
    bool startScreenConfirm = false;
    std::optional<int> roomRestartQueue;  // frames until a restart
    int genericTimer = 0;                 // until a notice room moves on
    Real transTimer = 1;                  // until the stage-clear screen moves on

    // Runs once, as the controller, when that room has been entered and has settled.
    Script<> roomStartScript;
    Room roomStartScriptTarget = Room::globalH;
    bool roomStartScriptChecked = false;
};

struct PauseState {
    bool paused = false;
    bool canPause = false;       // worked out anew in every step of the controller...
    bool pauseOverride = false;  // ...unless this is set
    bool forcePause = false;     // armed: it goes ahead in the next frame, whatever else holds
    bool pauseQueue = false;     // between arming and the moment everything is put to sleep
    int pauseQueueFrames = 0;
    int pauseExtraFrames = 0;  // play waits a moment after a resume or a room start
    int pauseInitFrames = 0;
    int antiPauseFrames = 0;  // no pausing for so long
    Snapshot pauseSprite;
    bool hideUI = false;  // the pause menu is out of the way, for a clean look at the picture
    bool hideHUD = false;
    bool hudVisible = false;  // hideHUD as it was before the training menu opened
};

// Where a restart of this stage puts the player.
struct CheckpointRecord {
    static constexpr Real noCheckpoint = -4;

    Real checkpointX = noCheckpoint, checkpointY = noCheckpoint;
    Real checkpointTime, checkpointFrameTime, checkpointNodes;
    bool checkpointBoss = false;
    bool checkpointPhase2 = false;
    Real checkpointPhase2Time;
    LayerNames checkpointBGShow, checkpointBGHide;  // the last background swap

    bool hasCheckpoint() const { return checkpointX > 0 && checkpointY > 0; }
};

struct ScreenState {
    GlobalShader globalShader = GLOBAL_SHADER_NONE;
    ShaderColor globalOverlayColor;
    Real timeStopCoeff;
    int frames = 0;        // 0 to 59, for periodic work
    int shaderFrames = 0;  // the time of animated shaders
    bool useCursor = false;
    bool damageText = false;
    Ref<oText> devText, trainingText, trainingDamageText, trainingDPSText;
};

struct DebugSwitches {
    bool debugMode = false, debugCollision = false, debugOverlay = false, showFPS = false;
};

// A freeze-frame of the whole game, in letterbox, while freezeFrames runs.
struct TimeFreeze {
    static constexpr int maxFreezeQ = 4, maxFreezeCD = 420;

    int freezeFrames = 0;
    bool frozen = false;
    int freezeQueue = 0;
    int freezeCD = 0;
    Real cameraOldZoom = 1;
    Target cameraOldFollow;
    Ref<> highlight;             // stands out from the tinted still
    std::vector<Ref<>> stilled;  // what the freeze put to sleep, and gives back
};

// The controller: the game's time base and its memory from room to room. It steps before everything else.
struct game_system : class_system,
                     InputFlags,
                     BuildFlags,
                     ModeRun,
                     RoomFlow,
                     PauseState,
                     CheckpointRecord,
                     ScreenState,
                     DebugSwitches,
                     TimeFreeze {
    bool useHitstop = true;  // attacks cause hitstop
    Real nodeBank;
    int aShards = 0;

    void create() override;
    void roomStart() override;
    void alarm(int index) override;  // 1 leaves the playtest notice
    void keyEvents() override;
    void step() override;
    void draw() override;
    void postDraw() override;
    void drawScreen() override;
    void drawEnd() override;
    void roomEnd() override;
    void cleanUp() override;
};

inline game_system& game() { return the<game_system>(); }

// What everything in play asks at the top of its step. It stays true for a moment after a resume or a room start.
bool gameIsPaused();
// Hitstop or a pause: what holds most things still.
inline bool playIsHalted() { return inHitstop() || gameIsPaused(); }
inline bool roomHasSettled() { return game().roomInitFrames <= 0; }
inline bool screenIsShaded() { return game().globalShader != GLOBAL_SHADER_NONE; }

inline GameMode getGameMode() { return game().gameMode; }
inline bool isAlternateGameMode() { return getGameMode() != GAME_MODE_STORY; }
inline bool isBossRush() { return getGameMode() == GAME_MODE_BOSS_RUSH_PURE || getGameMode() == GAME_MODE_BOSS_RUSH; }

// Slides back to the start of this room, or to its checkpoint.
void roomRestart();
// The same after a delay; at once if a restart is already waiting.
void roomRestart(Real delay);
// Restarts with no checkpoint and no score.
void restartLevel();
void quitGame();

}  // namespace qp
