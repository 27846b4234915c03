/*
 * Checks what the game remembers of finished stages and of boss and stage rush runs, and what
 * those records open. Stage results go through recordLevelData and come back as the text of a
 * door's panel; story checks set the clear flags directly instead. The rush tests fill the mdCur_
 * counters of the current run between setGameMode and recordAltModeData, and then ask for the
 * bests. A TestWorld stands in each test, since records(), game() and the achievements are shared
 * state.
 */
#include "progress/records.h"

#include "core/core.h"
#include "progress/achievements.h"
#include "progress/clear_time.h"
#include "progress/modes.h"
#include "progress/saves.h"
#include "progress/score.h"
#include "progress/title_card.h"
#include "support/fixture.h"

namespace qp {
namespace {

// Joins the whole door panel into one line, so that a single comparison covers rank, rows, letters
// and shards; an asterisk marks a row whose shard is held.
std::string panelOf(Room stage) {
    const LevelStats stats = doorCheckLevelData(stage);
    std::string text = stats.lvlRank + " " + stats.lvlRankPercent;
    for (const auto& row : stats.rows) text += fmt::format(" | {} {}{}", row.value, row.letter, row.shard ? "*" : "");
    return text;
}

void markCleared(Room stage) { records().levelMap.setFlag(levelKey(stage, "-clear"), true); }

TEST(Records, OnlyImprove) {
    TestWorld world;
    const Room stage = Room::fireAct1;
    // An entry that belongs to the stage but is no result must not count as a record: the panel
    // stays at its question marks.
    records().levelMap.setFlag("fireAct1-skipToBoss", true);
    EXPECT_EQ(panelOf(stage), "? --% | --:--.-- ? | -- ? | ---% ? | --- ? | ? / ? ?");
    EXPECT_FALSE(doorCheckLevelData(stage).hasRecord);

    const auto clear = [&](const StageResult& result) {
        return convertShardArrayToString(recordLevelData(stage, result));
    };
    // 83'456'800 microseconds are 83.4568 seconds, shown as 1:23:45, and 40.9 percent is cut to
    // 40. Shards one and four are new, hence "10010".
    EXPECT_EQ(clear({83'456'800, "B", 80, 40.9, 120, 60, 10, 6, 2, {"S", "C", "B", "A", "B"}, {1, 0, 0, 1, 0}}),
              "10010");
    EXPECT_EQ(panelOf(stage), "B 80% | 1:23:45 S* | 10 C | 40% B | 120 A* | 6 / 2 B");

    // Slower and poorer, but with more KOs and REZ, and fewer losses.
    EXPECT_EQ(clear({99'000'000, "B", 84, 50, 90, 50, 14, 9, 0, {"A", "B", "S", "C", "C"}, {1, 0, 1, 0, 0}}), "00100");
    // Each figure is judged alone: 14 and 50% replace 10 and 40%, while the time, the 120 and the
    // 6 stay. The first shard was already held, so only the third is reported.
    EXPECT_EQ(panelOf(stage), "B 84% | 1:23:45 S* | 14 B | 50% S* | 120 A* | 6 / 0 B");
    EXPECT_FALSE(checkStageARanked(stage) || achievementUnlocked("ACH_ASHARDS"));

    EXPECT_EQ(clear({5'070'000, "X", 97, 10, 90, 50, 20, 1, 1, {"S", "S", "D", "C", "S"}, {1, 1, 0, 0, 1}}), "01001");
    // Letter and percent are kept apart too: S does not replace X, yet 98 replaces 97.
    clear({99'000'000, "S", 98});
    EXPECT_EQ(panelOf(stage).substr(0, 45), "X 98% | 0:05:07 S* | 20 S* | 50% S* | 120 A* ");
    EXPECT_EQ(game().aShards, 5);
    EXPECT_TRUE(checkStageSRanked(stage) && achievementUnlocked("ACH_ASHARDS"));
}

TEST(Records, OpenTheStoryInOrder) {
    TestWorld world;
    struct Step {
        Room cleared;
        bool rudezOpen, rudezRequired, originSeed;
    };
    // The clears add up from step to step. The Rudez battle opens with the third of them and is
    // required only until dozoridoBoss2 is cleared; the origin seed waits for the last act four.
    for (auto step : {Step{Room::fireAct4, 0, 0, 0},
                      {Room::dozoridoAct3, 0, 0, 0},
                      {Room::waterAct4, 1, 1, 0},
                      {Room::dozoridoBoss2, 1, 0, 0},
                      {Room::windAct4, 1, 0, 0},
                      {Room::groundAct4, 1, 0, 1}}) {
        markCleared(step.cleared);
        EXPECT_EQ(std::tuple(RudezBattleCheckUnlocked(), RudezBattleRequired(), checkOriginSeedUnlocked()),
                  std::tuple(step.rudezOpen, step.rudezRequired, step.originSeed))
            << roomName(step.cleared);
    }
    markCleared(Room::originSeed);
    markCleared(Room::deraduBoss);
    EXPECT_FALSE(checkZevuvBattleUnlocked());
    game().aShards = 1;
    EXPECT_TRUE(checkZevuvBattleUnlocked());
}

TEST(Records, AHubGrantsWhatIsDueAndSendsHerToRudez) {
    const auto beatTwoDivas = [] {
        for (Room stage : {Room::dozoridoAct3, Room::fireAct4, Room::windAct4}) markCleared(stage);
    };
    // The clears are set before the room starts, because the hub hands out achievements and picks
    // the next room as she enters.
    TestWorld world("", {.room = Room::fireH, .beforeRoom = beatTwoDivas});
    EXPECT_TRUE(achievementUnlocked("ACH_CDA4") && achievementUnlocked("ACH_NTA4") && !achievementUnlocked("ACH_PSA4"));
    EXPECT_EQ(the<oTrans>().target, Room::globalH);
}

TEST(Records, TitleCardsNameTheDistrict) {
    TestWorld world;
    EXPECT_EQ(titleCardOf(Room::windAct2)->top, "NITRA DISTRICT - !!!! -");
    EXPECT_EQ(titleCardOf(Room::dozoridoAct2)->bottom, "ACT 3 -");
    EXPECT_FALSE(titleCardOf(Room::groundAct3) || titleCardOf(Room::finalBattle));
}

// A forgotten run holds no figures at all; a run that starts has no hits or losses yet, and a time that beats nothing.
TEST(Modes, ARunStartsWithATimeThatBeatsNothing) {
    TestWorld world;
    const auto counters = [] { return std::tuple(records().mdCur_time, records().mdCur_hits, records().mdCur_loss); };
    saveFileClearSystemData();
    EXPECT_EQ(counters(), std::tuple(-4.0, -4.0, -4.0));
    setGameMode(GAME_MODE_STAGE_RUSH);
    EXPECT_EQ(counters(), std::tuple(999'999'999'999'999.0, 0.0, 0.0));
}

TEST(Modes, KeepEachBestOfAFinishedRun) {
    TestWorld world;
    const auto run = [](int hits, int losses, bool finished) {
        setGameMode(GAME_MODE_BOSS_RUSH);
        records().mdCur_hits += hits;
        records().mdCur_loss += losses;
        records().mdCur_cleared = finished;
        recordAltModeData();
        return std::pair(getModeHits(GAME_MODE_BOSS_RUSH).value_or(-1),
                         getModeLosses(GAME_MODE_BOSS_RUSH).value_or(-1));
    };
    using Bests = std::pair<Real, Real>;
    EXPECT_EQ(run(1, 0, false), Bests(-1, -1));
    EXPECT_EQ(getModeTimeString(GAME_MODE_BOSS_RUSH), "--:--.--");
    EXPECT_EQ(run(12, 2, true), Bests(12, 2));
    // More hits but fewer losses: the 12 stays from the run before and the 1 comes from this one.
    EXPECT_EQ(run(20, 1, true), Bests(12, 1));
    EXPECT_EQ(records().modeMap.entries().size(), 5);
    EXPECT_TRUE(records().modeMap.flag("mdBossRushPerks_cleared"));
    EXPECT_EQ(the<oTrans>().target, Room::dozoridoBoss1);

    // The last run left one loss, and these two calls fall within one start of the room, so they
    // add one between them.
    recordLoss();
    recordLoss();
    EXPECT_EQ(records().mdCur_loss, 2);  // one more for each start of the room
    EXPECT_EQ(ClearTime(754'321'000).text(), "12:34.32");
    // This is 100 minutes; the minutes stop at 99.
    EXPECT_EQ(ClearTime(6'000'000'000).text(), "99:00.00");
}

}  // namespace
}  // namespace qp
