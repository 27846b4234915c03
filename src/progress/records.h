// What the player has done: the best results of each stage and mode, and the gates that they open.
#pragma once

#include "core/active.h"
#include "core/rooms.h"
#include "progress/rank.h"
#include "progress/record_map.h"

namespace qp {

// One clear of a stage, as its record takes it.
struct StageResult {
    Real time;  // microseconds
    std::string rankLetter = "D";
    Real rankPercent;
    Real rezPercent, nodes, bonus, KOs, dmgPenalty, losses;
    PerCategory<std::string> letters;
    Shards shards{};
};

// The run of an alternate mode that is under way.
struct ModeCounters {
    static constexpr Real none = -4;
    static constexpr Real unfinished = 999'999'999'999'999;  // microseconds, slower than any record

    bool mdCur_cleared = false;
    Real mdCur_time = none, mdCur_hits = none, mdCur_loss = none;
    bool finalAltModeLevel = false;
};

// The persistent holder of the slot's records.
struct game_data : class_system, ModeCounters {
    RecordMap levelMap, modeMap;
    std::optional<Room> levelID;  // the stage being played. Until the room has started, the last room's

    void create() override;
    void roomStart() override;
};

inline game_data& records() { return the<game_data>(); }
// The key of one fact about a stage: `records().levelMap.flag(levelKey(room(), "-skipToBoss"))`.
std::string levelKey(Room stage, std::string_view suffix = "");

bool stageCleared(Room stage);
Shards checkStageAShards(Room stage);
// Cleared with that letter or a better one.
bool checkStageARanked(Room stage);
bool checkStageSRanked(Room stage);

// Keeps whatever is better than the stage's record, and gives the A-shards that are new. It does not save.
Shards recordLevelData(Room stage, const StageResult& result);

bool checkOriginSeedUnlocked();
bool checkZevuvBattleUnlocked();
// Rudez waits in the tunnels once the spire and two Divas are beaten...
bool RudezBattleCheckUnlocked();
// ...and lets nobody pass until she is beaten too.
bool RudezBattleRequired();
// Slides to her battle if it is required.
void RudezBattleCheck();

bool isDemoBuild();
// Whether all four acts of the demo are A-ranked.
bool demoCheckARanks();

}  // namespace qp
