/*
 * Checks when pickups can be collected and what they give her: nodes, health, rez, dashes or a
 * longer time stop. Most tests drop one on her in a Street and step until no oNode is left, then
 * look at her counters. Some step the pickup by hand instead, to keep the rest of the world still.
 */
#include "gimmicks/pickups/node.h"

#include <set>

#include "progress/score.h"
#include "stage/goal.h"
#include "support/fight.h"

namespace qp {
namespace {

Instance& dropOnPlayer(std::string_view name) { return spawn(findKind(name), player().x, player().y); }

// Counts until the last oNode is gone, whether she collected it or it was lost. What became of the
// nodes has to be checked separately.
int framesToCollect(Street& street) {
    return street.runUntil([] { return !any<oNode>(); });
}

TEST(Node, CanBeCollectedFromItsSixthStepOrOnceASpillHasSettled) {
    Street street;
    dropOnPlayer("oNode");
    EXPECT_EQ(framesToCollect(street), 6);

    spillNode(player().x, player().y, 0, 0, 0);
    EXPECT_EQ(framesToCollect(street), 40);

    GenerateNodes(player(), player().x + 300, player().y - 100, 5);
    framesToCollect(street);
    // One dropped, one spilt and five generated: 1 + 1 + 5.
    EXPECT_EQ(player().nodes, 7);
}

TEST(Node, ALostNodeFallsOffTheScreenAndAPaidOneGoesToItsTarget) {
    Street street;
    GenerateNodesDefunct(player(), player().x, player().y, 10);
    // The target is set before the node's first step.
    spillNode(player().x, player().y, 0, 0, -5).target = street.target(300);
    framesToCollect(street);
    EXPECT_EQ(player().nodes, 0);
    EXPECT_TRUE(soundIsPlaying(snPlink));
}

TEST(Node, EveryTenthHealsOrPaysRezAndEveryHundredthHealsFully) {
    struct Case {
        Real carried, HP;
        Real HPAfter, rez;
    };
    // The ninth node gives nothing; the tenth heals one point, 1 to 2. The twentieth takes HP from
    // 3 to 4 and also pays 3 rez. The hundredth goes from 1 straight to 4.
    for (const Case& c : {Case{8, 1, 1, 0}, Case{9, 1, 2, 0}, Case{19, 3, 4, 3}, Case{99, 1, 4, 0}}) {
        SCOPED_TRACE(c.carried.value());
        Street street;
        player().nodes = c.carried;
        player().HP = c.HP;
        dropOnPlayer("oNode");
        framesToCollect(street);
        EXPECT_EQ(player().HP, c.HPAfter);
        EXPECT_EQ(player().rezPercent, c.rez);
    }
}

TEST(Node, LuckNowAndThenThrowsTwoOrNineMore) {
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        Street street;
        player().nodeLuckLevel = level;
        std::set<int> bonuses;
        // Enough rounds for the rare throws to turn up. The set must match exactly, so a missing
        // amount fails as much as a strange one.
        for (int round = 0; round < 300; ++round) {
            const Real before = player().nodes;
            dropOnPlayer("oNode");
            street.runUntil([&] { return player().nodes > before; });
            // The collected node is gone by now, so whatever is left was thrown by her luck. It is
            // destroyed before the next round, or it would be counted again.
            bonuses.insert(countOf<oNode>());
            destroyAll<oNode>();
            street.run(5);  // her luck's cooldown
        }
        const std::set<int> expected = level == 0 ? std::set{0} : std::set{0, 2, 9};
        EXPECT_EQ(bonuses, expected);
    }
}

TEST(Node, CountsOnceIntoTheStagesTotalUnlessItIsLost) {
    Street street;
    // Puts a goal in the stage that does nothing of its own.
    struct IdleGoal : oGoal {
        void step() override {}
    };
    spawn<IdleGoal>(64, 64);
    dropOnPlayer("oNode");
    GenerateNodes(player(), player().x, player().y, 2);
    GenerateNodesDefunct(player(), player().x, player().y, 4);
    framesToCollect(street);
    // One dropped and two generated; the four lost ones stay out.
    EXPECT_EQ(score().lvlMaxNodes, 3);
}

TEST(Node, InTheGlobalHubGoesToTheBank) {
    TestWorld world("#.P.#\n#####", {.room = Room::globalH});
    player().nodes = 9;
    player().HP = 1;
    dropOnPlayer("oNode");
    world.run(6);
    // Only the new node is banked; the nine she carried are gone. HP goes to 4, where a tenth node
    // elsewhere would heal a single point.
    EXPECT_EQ(game().nodeBank, 1);
    EXPECT_EQ(player().nodes, 0);
    EXPECT_EQ(player().HP, 4);
}

TEST(Node, AnEnergyNodeWaitsUntilSheNeedsItAndThenForASecond) {
    Street street;
    Instance& node = dropOnPlayer("oEnergyNode");
    street.run(2);
    EXPECT_EQ(node.shownFrame(), 0);

    const auto framesToRefill = [&] {
        player().dashes = 0;
        return street.runUntil([] { return player().dashes == 2; });
    };
    // The first refill is immediate, as the node has not been used yet; the second has to wait for
    // it to come back.
    EXPECT_EQ(framesToRefill(), 1);
    EXPECT_EQ(framesToRefill(), 60);
}

TEST(Node, APauseNodeLengthensATimeStopOnceAndNotBeyondTheLimit) {
    Street street;
    Instance& node = dropOnPlayer("oPauseNode");
    node.step();
    EXPECT_FALSE(node.visible);

    // A stop gains 120 frames: 50 becomes 170. 400 would become 520 and is cut to 420.
    for (const auto& [before, after] : {std::pair{50, 170}, std::pair{400, 420}}) {
        player().timeStopped = true;
        globals().hitstopFrames = before;
        node.step();
        // The second step, in the same stop, must add nothing. The step after timeStopped is
        // cleared makes the node ready for the next pair.
        node.step();
        EXPECT_EQ(globals().hitstopFrames, after);
        player().timeStopped = false;
        node.step();
    }
}

}  // namespace
}  // namespace qp
