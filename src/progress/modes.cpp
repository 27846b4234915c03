#include "progress/modes.h"

#include "core/core.h"
#include "progress/clear_time.h"
#include "progress/records.h"
#include "stage/checkpoint_record.h"
#include "ui/menu/menu.h"

namespace qp {
namespace {

using enum Room;

constexpr Room rushStages[] = {dozoridoAct1, dozoridoAct2, dozoridoAct3, fireAct1,   fireAct3,    fireAct4,
                               groundAct1,   groundAct3,   groundAct4,   windAct1,   windAct3,    windAct4,
                               waterAct1,    waterAct3,    waterAct4,    originSeed, zevuvBattle1};
constexpr Room everyStage[] = {dozoridoAct1, dozoridoBoss1, dozoridoAct2,  dozoridoAct3, fireAct1,   fireAct2,
                               fireAct3,     fireAct4,      dozoridoBoss2, groundAct1,   groundAct2, groundAct3,
                               groundAct4,   windAct1,      windAct2,      windAct3,     windAct4,   waterAct1,
                               waterAct2,    waterAct3,     waterAct4,     originSeed,   deraduBoss, zevuvBattle1};
constexpr Room bossStages[] = {dozoridoBoss1, dozoridoAct3,  fireAct2,     fireAct4,   groundAct2,
                               groundAct4,    dozoridoBoss2, windAct2,     windAct4,   waterAct2,
                               waterAct4,     deraduBoss,    zevuvBattle1, finalBattle};
constexpr Room testStages[] = {fireAct1, dozoridoBoss2, windAct3};

struct Mode {
    GameMode id = GAME_MODE_STORY;
    std::span<const Room> stages;
    std::string_view recordKey, name, description;
};

constexpr Mode modes[] = {
    {GAME_MODE_STAGE_RUSH, rushStages, "mdTimeAtkPerks", "STAGE RUSH",
     "Skip the fights and blaze through levels as fast as possible!"},
    {GAME_MODE_STAGE_RUSH_PURE, rushStages, "mdTimeAtk", "STAGE RUSH: PURE",
     "How fast can you beat every level with no upgrades?"},
    {GAME_MODE_BOSS_RUSH, bossStages, "mdBossRushPerks", "BOSS RUSH",
     "Fight every boss in the game back-to-back! Can you beat 'em all?"},
    {GAME_MODE_BOSS_RUSH_PURE, bossStages, "mdBossRush", "BOSS RUSH: PURE", "Face down every boss with no upgrades!"},
    // No menu offers these.
    {GAME_MODE_THREAT_LEVEL_MAX, everyStage, "mdRezAtk", "THREAT LEVEL: MAX",
     "Permanent 100%. Half HP. Faster enemies. No upgrades. Go."},
    {GAME_MODE_QUICK_ATK, {rushStages, std::size(rushStages) - 1}, "mdQuickAtk"},
    {GAME_MODE_TEST_LIST, testStages},
};

// The story, for anything that is no alternate mode.
Mode modeOf(GameMode id) {
    for (const Mode& mode : modes) {
        if (mode.id == id) return mode;
    }
    return {};
}

std::string modeKey(GameMode mode, std::string_view suffix) {
    return fmt::format("{}{}", getGameModeVarName(mode), suffix);
}

}  // namespace

void setGameMode(GameMode id) {
    prepModeScores();

    const Mode mode = modeOf(id);
    ModeRun& run = game();
    run.gameMode = mode.id;
    run.modeStageList = mode.stages;
    run.modeStageIdx = 0;
    run.modeElapsedTime = run.modeElapsedFrameTime = 0;
    if (!isAlternateGameMode()) return;
    debugLog("switching to new mode");
    SlideTrans(mode.stages.front());
    // The slide carries the level timer on to the next stage, but a restarted run begins at 0.
    run.modeElapsedTime = run.modeElapsedFrameTime = 0;
}

void queueGameMode(GameMode mode) {
    game().queuedGameMode = mode;
    turnMenuTo(MENU_PAGE_MODE_CONFIRM);
}

void setGameMode2() { setGameMode(getQueuedGameMode()); }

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

void resetModeScores() { static_cast<ModeCounters&>(records()) = {}; }

void prepModeScores() {
    resetCheckpoints();
    static_cast<ModeCounters&>(records()) = {.mdCur_time = ModeCounters::unfinished, .mdCur_hits = 0, .mdCur_loss = 0};
}

void recordAltModeData() {
    if (!isAlternateGameMode()) return;
    game_data& data = records();
    data.mdCur_time = levelTime();

    const GameMode mode = getGameMode();
    const std::string_view marker = getGameModeVarName(mode);
    if (!data.mdCur_cleared || marker.empty()) return;

    const bool firstClear = !data.modeMap.has(marker);
    data.modeMap.setText(marker, marker);
    data.modeMap.setFlag(modeKey(mode, "_cleared"), true);
    for (auto [suffix, result] :
         {std::pair{"_time", data.mdCur_time}, {"_hits", data.mdCur_hits}, {"_loss", data.mdCur_loss}}) {
        if (firstClear) data.modeMap.setNumber(modeKey(mode, suffix), result);
        data.modeMap.keepLower(modeKey(mode, suffix), result);
    }
}

}  // namespace qp
