/*
 * Keeps two memories of a stage. The checkpoint lives in the game system and is wiped by
 * resetCheckpoints, while the boss record lives in the slot's level map under keys made from the
 * room, and outlasts that. Skipping to a boss takes two steps: roomBossSkipRestart raises
 * checkpointBoss and restarts the room, then goToBossCheckpoint lowers it, moves the player to the
 * post and gives her the recorded nodes and time.
 */
#include "stage/checkpoint_record.h"

#include "core/core.h"
#include "player/player.h"
#include "progress/records.h"
#include "progress/saves.h"
#include "stage/checkpoint.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

constexpr std::string_view skipFlag = "-skipToBoss", skipTime = "-skipBossTime", skipNodes = "-skipBossNode";

// The slot's file may lack the value, or hold something else in its place.
Real storedForBossSkip(std::string_view suffix) {
    return records().levelMap.number(levelKey(room(), suffix)).value_or(0);
}

void storePosition(Real x, Real y) {
    game().checkpointX = x;
    game().checkpointY = y;
}

void storeNodesAndTime() {
    constexpr Real mostNodesKept = 100;
    // Someone with 250 nodes restarts with 100. If there is no player or no timer, the values
    // stored before stay as they are.
    if (const oPlayer* pyxa = first<oPlayer>()) game().checkpointNodes = min(pyxa->nodes, mostNodesKept);
    if (const oLevelTimer* timer = first<oLevelTimer>()) {
        game().checkpointTime = timer->elapsedTime;
        game().checkpointFrameTime = timer->elapsedFrameTime;
    }
}

}  // namespace

void setCheckpoint(Real x, Real y) {
    storePosition(x, y);
    if (!isAlternateGameMode()) storeNodesAndTime();
}

void resetCheckpoints() {
    game_system& system = game();
    const oPlayer* pyxa = first<oPlayer>();
    // Comes first because the position is wiped just below. A player at the goal is leaving, so
    // the camera is not pulled back for her.
    if (system.hasCheckpoint() && pyxa && !pyxa->atGoal) camGotoCheckpoint();

    system.cutsceneSkip = system.finalPhaseIntro = false;
    system.checkpointX = system.checkpointY = system.noCheckpoint;
    system.checkpointTime = system.checkpointFrameTime = system.checkpointNodes = 0;
    system.checkpointPhase2 = false;
    system.checkpointBGShow.clear();
    system.checkpointBGHide.clear();
}

void setBossCheckpoint(Real x, Real y) {
    storePosition(x, y);
    storeNodesAndTime();
    // The nodes and time of the first visit stand. Later touches renew the checkpoint above, but
    // not the record.
    if (checkBossCheckpoint(room())) return;

    RecordMap& levelMap = records().levelMap;
    levelMap.setFlag(levelKey(room(), skipFlag), true);
    levelMap.setNumber(levelKey(room(), skipTime), game().checkpointTime);
    // Not capped, unlike checkpointNodes: 250 are recorded as 250.
    levelMap.setNumber(levelKey(room(), skipNodes), player().nodes);
    SaveCurrentFile();
}

bool checkBossCheckpoint(Room stage) {
    return game().roomType == ROOM_TYPE_STAGE && records().levelMap.flag(levelKey(stage, skipFlag));
}

void roomBossSkipRestart() {
    game_system& system = game();
    system.checkpointBoss = true;
    // The record holds a single time, which serves for both counters.
    system.checkpointTime = system.checkpointFrameTime = storedForBossSkip(skipTime);
    system.checkpointNodes = storedForBossSkip(skipNodes);
    roomRestart();
}

void goToBossCheckpoint() {
    // Lowered before the search, so that a room without a boss post does not leave the request
    // pending.
    game().checkpointBoss = false;
    const oCheckpointBoss* post = first<oCheckpointBoss>();
    if (!post) return;
    storePosition(post->x, post->y);

    oPlayer& pyxa = player();
    pyxa.state = PLAYER_STATE_FREE;
    PlayerButtonReset(pyxa);
    resumePlayerAt(pyxa, post->x, post->y);
    // The player and the timers already exist by now, so the values are written to them directly.
    pyxa.nodes = storedForBossSkip(skipNodes);
    const Real time = storedForBossSkip(skipTime);
    for (oLevelTimer& timer : each<oLevelTimer>()) timer.resumeFrom(time, time);
}

void resumePlayerAt(Player& pyxa, Real x, Real y) {
    pyxa.x = x;
    pyxa.y = y;
    pyxa.noControlFrames = 5;
    pyxa.hasControl = false;
    camGotoInstant(x, y);
    // With no scrolling for 3 frames the camera stays where it was just put. That ends before her
    // 5 frames without control do.
    camera().tempScrollSpeedCoeff = 0;
    camera().tempScrollSpeedCoeffFrames = 3;
}

}  // namespace qp
