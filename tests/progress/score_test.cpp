/*
 * Checks an attempt from its verdict to its reward. The first two tests feed plain numbers to the
 * judge and need no world. The others build a TestWorld and work on the shared score, unlocks,
 * records and game state, so the order of their steps matters: what must hold as a room starts is
 * set in beforeRoom, and frames are run before results are read. The last two follow a goal
 * through its payout and the move to the next room.
 */
#include "progress/score.h"

#include "core/core.h"
#include "player/player.h"
#include "progress/achievements.h"
#include "progress/goal_sequence.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "progress/saves.h"
#include "progress/unlocks.h"
#include "roster/street/pawn.h"
#include "stage/goal.h"
#include "support/drawn.h"
#include "support/fixture.h"

namespace qp {
namespace {

constexpr const char* street = R"(
    ..........
    .P..e..e..
    ##########)";

// A flawless run of a stage with a par of 100 s, 20 enemies and 80 nodes.
struct Attempt {
    Real seconds = 100;
    // The order of the members matters: most rows below name what they change, but the last one
    // fills them by position, so 900 is its seconds, 0 its KOs, 20 its enemies, and so on. A combo
    // of 95 s in a 100 s run already earns the full 25.
    int KOs = 20, enemies = 20, nodes = 80, nodesSeen = 80, rez = 55, comboSeconds = 95, hits = 0, losses = 0;
    bool ace = false, hyper = false, endless = false;

    Verdict judge() const {
        // The judge takes the combo in frames, 60 to the second, but the run's time in
        // microseconds, so 100 s goes in as 100,000,000 beside a combo of 5,700.
        return judgeAttempt({KOs, enemies, nodesSeen, hits, losses, comboSeconds * 60, hyper}, {.lvlMaxTime = 100},
                            {round(seconds * 1'000'000), nodes, rez, endless, ace});
    }
};

// Rank, then the letters and the shards of time, KOs, REZ, nodes and damage, then the bonus: speed, KOs, REZ, combo.
std::string summary(const Verdict& v) {
    return fmt::format("{} {} {} {} {}+{}+{}+{}", v.rankLetter, v.rankPercent, fmt::join(v.letters, ""),
                       convertShardArrayToString(v.shards), v.timeBonus, v.enemyBonus, v.rezBonus, v.comboBonus);
}

// The rank does not follow from the percentage alone. A single hit turns Z into X at 99, and of
// the two rows at 98 the one with five S letters is X while the one with an A for REZ is S. A bare
// 100.50 s still counts as on par, and 100.51 s costs a point of speed and one of combo.
TEST(Score, RanksAnAttempt) {
    const std::pair<Attempt, const char*> attempts[] = {
        {{}, "Z 100 SSSSS 11111 25+25+25+25"},
        {{.hits = 1}, "X 99 SSSSS 11111 25+25+25+25"},
        {{.rez = 51, .comboSeconds = 0}, "X 98 SSSSS 11111 25+25+24+0"},  // style is 24 of 25
        {{.rez = 47}, "S 98 SSASS 11111 25+25+23+25"},                    // 100 %, but one category is short
        {{.hits = 7}, "S 96 SSSSA 11111 25+25+25+25"},
        {{.hits = 7, .losses = 1}, "S 95 SSSSB 11110 25+25+25+25"},
        {{.seconds = 100.50}, "Z 100 SSSSS 11111 25+25+25+25"},
        {{.seconds = 100.51}, "Z 99 SSSSS 11111 24+25+25+24"},
        {{.seconds = 120}, "S 95 BSSSS 01111 20+25+25+20"},
        {{.seconds = 150}, "A 87 DSSSS 01111 12+25+25+16"},
        {{.seconds = 200}, "C 75 DSSSS 01111 0+25+25+12"},
        {{.seconds = 200, .ace = true}, "A 86 DSSSS 01111 0+25+25+12"},
        {{.KOs = 10}, "A 87 SCSSS 10111 25+15+25+25"},
        {{.KOs = 5, .enemies = 0}, "C 68 SDSSS 10111 25+0+25+25"},
        {{.KOs = 1, .enemies = 0, .endless = true}, "Z 100 SSSSS 11111 25+25+25+25"},
        {{.nodes = 30}, "S 93 SSSDS 11101 25+25+25+25"},
        {{.nodes = 0, .nodesSeen = -12}, "Z 100 SSSSS 11111 25+25+25+25"},
        {{.hyper = true}, "??? 100 SSSSS 11111 25+25+25+25"},
        {{900, 0, 20, 0, 80, 0, 0, 99, 3}, "D 0 DDDDD 00000 0+2+11+0"},
    };
    for (const auto& [attempt, expected] : attempts) EXPECT_EQ(summary(attempt.judge()), expected);
}

TEST(Score, SaysWhatEachShardTakes) {
    EXPECT_EQ(Attempt{}.judge().shardReqsArray,
              (PerCategory<std::string>{"< 114 sec.", "18 KOs", "47% avg. REZ", "60 Nodes", "< 8 hits"}));
    // Zero enemies and a negative node count both give a requirement of 0, never a negative one.
    // The loss lowers the hit limit from 8 to 5, which is why 7 hits keep the damage shard above
    // until a loss is added.
    EXPECT_EQ((Attempt{.enemies = 0, .nodesSeen = -3, .losses = 1}.judge().shardReqsArray),
              (PerCategory<std::string>{"< 114 sec.", "0 KOs", "47% avg. REZ", "0 Nodes", "< 5 hits"}));
}

TEST(Score, TallySurvivesALossButNotARestart) {
    TestWorld world(street, {.placed = {{'e', kind<oEnemy>}}, .settled = false});
    world.run(10);
    score().penDamage = 3;
    recordLoss();
    // Entering the same room again is what follows a loss, so the 3 damage and the 1 loss must
    // come through it; restartLevel below sets both back to 0.
    world.enterRoom(room());
    world.run(10);
    EXPECT_EQ(std::tuple(score().penDamage, score().penLosses, score().lvlMaxEnemies), std::tuple(3, 1, 1));

    restartLevel();
    EXPECT_EQ(std::tuple(score().penDamage, score().penLosses), std::tuple(0, 0));
}

TEST(Score, TheHyperFormLeavesNoRecordAndTheAceIsSpentOnce) {
    TestWorld world(street, {.room = Room::fireAct4});
    score().hyperFormUsed = true;
    recordScore();
    EXPECT_TRUE(achievementUnlocked("ACH_EXCEEDSTAGE"));
    EXPECT_FALSE(achievementUnlocked("ACH_HXA4") || stageCleared(room()));

    // Starts a second attempt, so that the hyper form of the first does not bar this one from the
    // records too.
    resetScore();
    unlocks().unlocksMap.setFlag("ITEM_ACE", true);
    records().levelMap.setFlag("fireAct4-skipToBoss", true);
    recordScore();
    EXPECT_TRUE(checkStageARanked(room()) && achievementUnlocked("ACH_HXA4"));
    EXPECT_FALSE(checkThingUnlocked("ITEM_ACE"));
    EXPECT_EQ(records().levelMap.number("fireAct4-skipBossNode"), 0);
}

TEST(StageClear, TheGoalPaysTheBonusBanksItAndShowsTheResult) {
    TestWorld world(street, {.beforeRoom = [] { game().nodeBank = 500; }});
    player().nodes = 7;
    const oGoal& goal = spawn<oGoal>(player().x, player().y);
    world.run();
    const int bonus = toInt(score().fullBonus);
    ASSERT_GT(bonus, 0);
    // The goal waits 90 frames and takes one more for each node of the bonus. The assertion above
    // keeps a bonus of 0 from hiding a payout that never runs.
    EXPECT_EQ(world.runUntil([&] { return goal.active; }), 90 + bonus);
    EXPECT_EQ(game().nodeBank, 507 + bonus);  // banked as the run-out ends

    // One frame before the result marks the new record: at 89 "NEW!" is still absent, and the next
    // frame draws it.
    world.runUntil([] { return score().frames == 89; });
    EXPECT_TRUE(any<oPlayer>() && player().x > roomWidth());  // and yet she loses neither her life nor a node
    EXPECT_EQ(game().nodeBank, 507 + bonus);
    EXPECT_TRUE(LoadQuickStats(0) && files().qStats_Nodes == 507 + bonus);
    EXPECT_TRUE(drewText("STAGE CLEAR") && drewText(fmt::format("NODE BANK:{}n", 507 + bonus)));
    EXPECT_FALSE(drewText("NEW!"));
    world.run();
    EXPECT_TRUE(drewText("NEW!"));
    world.runUntil([] { return !transitionIsIdle(); });
    EXPECT_NEAR(score().frames, 540, 1);
}

TEST(StageClear, AStageRushGoesDownItsListAndEndsOnTheModePanel) {
    for (auto [stage, index, target, frames] :
         {std::tuple{Room::fireAct1, 3, Room::fireAct3, 15}, {Room::zevuvBattle1, 16, Room::modeSelect, 540}}) {
        // The mode, the transition and the place in the list are set before the room starts,
        // because the goal's target depends on them.
        const auto joinTheRun = [index = index] {
            setGameMode(GAME_MODE_STAGE_RUSH);
            the<oTrans>().mode = TRANS_MODE_REVEAL;
            game().modeStageIdx = index;
        };
        TestWorld world(street, {.room = stage, .beforeRoom = joinTheRun});
        const oGoal& goal = spawn<oGoal>(player().x, player().y);
        world.runUntil([] { return score().active; });
        EXPECT_EQ(goal.target, target);
        // One frame of the countdown has passed by the time the score is active, hence 14 of 15
        // between stages and 539 of 540 at the end.
        EXPECT_EQ(game().transTimer, frames - 1);
        EXPECT_EQ(goal.bonusNodes, 0);
        if (target != Room::modeSelect) continue;

        world.run(60);
        EXPECT_TRUE(drewText("-MODE CLEAR-") && getModeCleared(GAME_MODE_STAGE_RUSH));
    }
}

}  // namespace
}  // namespace qp
