/*
 * Starts the alternate modes and keeps their bests. One table gives each mode its stages, the key
 * of its record and its menu texts, and lookups by id go through modeOf. Starting a run clears the
 * counters, puts the stages into the run state behind game() and slides to the first of them. The
 * current run's figures sit in the ModeCounters part of records(); at the last goal
 * recordAltModeData folds them into modeMap, where the getters find them under the mode's key plus
 * a suffix.
 */
#include "progress/modes.h"

#include "core/core.h"
#include "progress/clear_time.h"
#include "progress/records.h"
#include "stage/checkpoint_record.h"
#include "ui/menu/menu.h"

namespace qp {
namespace {

// The defaults describe the story, which has no stages and no record. A row with an empty
// recordKey can be played, but recordAltModeData keeps nothing for it.
struct Mode {
    GameMode id = GAME_MODE_STORY;
    // Picks the member of RushPlaces by which rushStages selects and orders the stages.
    int RushPlaces::*run = nullptr;
    bool leavesOutLast = false;
    std::string_view recordKey, name, description;
};

constexpr Mode modes[] = {
    {GAME_MODE_STAGE_RUSH, &RushPlaces::stageRush, false, "mdTimeAtkPerks", "STAGE RUSH",
     "Skip the fights and blaze through levels as fast as possible!"},
    {GAME_MODE_STAGE_RUSH_PURE, &RushPlaces::stageRush, false, "mdTimeAtk", "STAGE RUSH: PURE",
     "How fast can you beat every level with no upgrades?"},
    {GAME_MODE_BOSS_RUSH, &RushPlaces::bossRush, false, "mdBossRushPerks", "BOSS RUSH",
     "Fight every boss in the game back-to-back! Can you beat 'em all?"},
    {GAME_MODE_BOSS_RUSH_PURE, &RushPlaces::bossRush, false, "mdBossRush", "BOSS RUSH: PURE",
     "Face down every boss with no upgrades!"},
    // No menu offers these.
    {GAME_MODE_THREAT_LEVEL_MAX, &RushPlaces::threatLevel, false, "mdRezAtk", "THREAT LEVEL: MAX",
     "Permanent 100%. Half HP. Faster enemies. No upgrades. Go."},
    {GAME_MODE_QUICK_ATK, &RushPlaces::stageRush, true, "mdQuickAtk"},
    {GAME_MODE_TEST_LIST, &RushPlaces::testList},
};

// The story, for anything that is no alternate mode.
Mode modeOf(GameMode id) {
    for (const Mode& mode : modes) {
        if (mode.id == id) return mode;
    }
    return {};
}

std::span<const Room> stagesOf(const Mode& mode) {
    if (!mode.run) return {};
    const std::span<const Room> stages = rushStages(mode.run);
    // Taking one off needs a list that is not empty, or the size would wrap around.
    return mode.leavesOutLast ? stages.first(stages.size() - 1) : stages;
}

// "mdTimeAtk" and "_time" make "mdTimeAtk_time". A mode without a key yields the bare suffix,
// which recordAltModeData never writes.
std::string modeKey(GameMode mode, std::string_view suffix) {
    return fmt::format("{}{}", getGameModeVarName(mode), suffix);
}

}  // namespace

// Going back to the story takes the same path, but stops before the slide. An alternate mode must
// have at least one stage, as the slide takes the front of the list.
void setGameMode(GameMode id) {
    prepModeScores();

    const Mode mode = modeOf(id);
    ModeRun& run = game();
    // The id comes from the table's answer, not from the argument, so an unknown id is stored as
    // the story.
    run.gameMode = mode.id;
    run.modeStageList = stagesOf(mode);
    run.modeStageIdx = 0;
    run.modeElapsedTime = run.modeElapsedFrameTime = 0;
    if (!isAlternateGameMode()) return;
    debugLog("switching to new mode");
    SlideTrans(run.modeStageList.front());
    // The slide carries the level timer on to the next stage, but a restarted run begins at 0.
    run.modeElapsedTime = run.modeElapsedFrameTime = 0;
}

void queueGameMode(GameMode mode) {
    game().queuedGameMode = mode;
    turnMenuTo(MENU_PAGE_MODE_CONFIRM);
}

void setGameMode2() { setGameMode(getQueuedGameMode()); }

// Starting the current mode again clears its counters and checkpoints too. In the story this does
// nothing.
void resetAltGameMode() {
    if (isAlternateGameMode()) setGameMode(getGameMode());
}

bool isStageRush() { return getGameMode() == GAME_MODE_STAGE_RUSH_PURE || getGameMode() == GAME_MODE_STAGE_RUSH; }

bool isPerksAltMode() { return getGameMode() == GAME_MODE_STAGE_RUSH || getGameMode() == GAME_MODE_BOSS_RUSH; }
bool altModeFinalLevel() { return isAlternateGameMode() && records().finalAltModeLevel; }

std::string_view getModeName(GameMode mode) { return modeOf(mode).name; }
std::string_view getModeDescription(GameMode mode) { return modeOf(mode).description; }
std::string_view getGameModeVarName(GameMode mode) { return modeOf(mode).recordKey; }

bool getModeCleared(GameMode mode) { return records().modeMap.flag(modeKey(mode, "_cleared")); }
std::optional<Real> getModeTime(GameMode mode) { return records().modeMap.number(modeKey(mode, "_time")); }
std::optional<Real> getModeHits(GameMode mode) { return records().modeMap.number(modeKey(mode, "_hits")); }
std::optional<Real> getModeLosses(GameMode mode) { return records().modeMap.number(modeKey(mode, "_loss")); }

std::string getModeTimeString(GameMode mode) {
    const auto time = getModeTime(mode);
    return time ? ClearTime(*time).text() : noClearTime;
}

void recordCurModeLoss() { ++records().mdCur_loss; }

// The cast limits the assignment to the counters; the rest of the records, modeMap included, is
// untouched.
void resetModeScores() { static_cast<ModeCounters&>(records()) = {}; }

void prepModeScores() {
    resetCheckpoints();
    // Counters not named here return to their defaults.
    static_cast<ModeCounters&>(records()) = {.mdCur_time = ModeCounters::unfinished, .mdCur_hits = 0, .mdCur_loss = 0};
}

void recordAltModeData() {
    if (!isAlternateGameMode()) return;
    game_data& data = records();
    // The time is taken even if the run does not count as cleared; only the bests below depend on
    // that.
    data.mdCur_time = levelTime();

    const GameMode mode = getGameMode();
    const std::string_view marker = getGameModeVarName(mode);
    if (!data.mdCur_cleared || marker.empty()) return;

    // Must be read before the marker is written in the next line, or no clear would ever look like
    // the first.
    const bool firstClear = !data.modeMap.has(marker);
    data.modeMap.setText(marker, marker);
    data.modeMap.setFlag(modeKey(mode, "_cleared"), true);
    for (auto [suffix, result] :
         {std::pair{"_time", data.mdCur_time}, {"_hits", data.mdCur_hits}, {"_loss", data.mdCur_loss}}) {
        // The first clear overwrites whatever stands under the key. After that each figure
        // competes alone: with bests of 3 hits and 1 loss, a run with 5 hits and no loss leaves 3
        // hits and 0 losses.
        if (firstClear) data.modeMap.setNumber(modeKey(mode, suffix), result);
        data.modeMap.keepLower(modeKey(mode, suffix), result);
    }
}

}  // namespace qp
