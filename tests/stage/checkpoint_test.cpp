/*
 * Tests what a checkpoint or pit does to the player: where she comes back, with how many nodes,
 * how much health and what time on the clock. The checkpoint tests walk her onto a post, restart
 * the room and compare; the pit tests bring her, or enemies, into zones and triggers.
 */
#include "stage/checkpoint.h"

#include "player/body.h"
#include "progress/records.h"
#include "stage/checkpoint_record.h"
#include "stage/fall_checkpoint.h"
#include "stage/pits.h"
#include "stage/yard.h"
#include "support/fight.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// The marks are lower than a standing player's middle.
template <class Post>
struct Standing : Post {
    void create() override {
        // Set before the parent's create, so that anything it takes from the position is taken at
        // the lowered height. The base is a template parameter, so y needs this-> to be found.
        this->y = Yard::floorY - 30;
        Post::create();
    }
};
struct Post : Standing<oCheckpoint> {};
struct BossPost : Standing<oCheckpointBoss> {};

TEST(Checkpoint, HealsHerAndIsWhereSheResumesAfterADeath) {
    Yard yard({.placed = {{'a', kind<Post>}}});
    yard.span<oKillZone>(600, 700);
    player().nodes = 150;
    player().HP = 1;
    yard.walkRightUntil([] { return the<oCheckpoint>().active; });
    EXPECT_EQ(player().HP, player().maxHP);
    constexpr double oneFrame = 16667;
    const double reachedAt = the<oLevelTimer>().elapsedFrameTime.value();
    // The clock must be well past zero, or a timer that restarted from nothing could pass the
    // check within one frame at the end.
    ASSERT_GT(reachedAt, 10 * oneFrame);

    yard.walkRightUntil(any<player_dead>);
    yard.awaitNextRoom();
    EXPECT_EQ(player().x, yard.at('a').x);
    // A death brings back 100 of her 150 nodes, while skipping to the boss in the next test brings
    // back the full 150.
    EXPECT_EQ(player().nodes, 100);
    EXPECT_NEAR(the<oLevelTimer>().elapsedFrameTime.value(), reachedAt, oneFrame);
}

TEST(Checkpoint, TheBossCheckpointKeepsItsFirstRecordForSkipping) {
    Yard yard({.placed = {{'b', kind<BossPost>}}});
    EXPECT_FALSE(checkBossCheckpoint(room()));
    player().nodes = 150;
    yard.walkRightUntil([] { return checkBossCheckpoint(room()); });
    EXPECT_EQ(game().checkpointNodes, 100);
    player().nodes = 7;
    // A later record with fewer nodes at another spot, which must leave the one used for skipping
    // alone.
    setBossCheckpoint(1, 1);

    roomBossSkipRestart();
    yard.awaitNextRoom();
    EXPECT_EQ(player().x, yard.at('b').x);
    EXPECT_EQ(player().nodes, 150);
    EXPECT_FALSE(game().checkpointBoss);
}

TEST(Checkpoint, SkippingSurvivesADamagedRecordAndARoomWithNoBoss) {
    Yard yard;
    // Not a number, so it has to be read as 0 and not stop the restart.
    records().levelMap.setText(levelKey(room(), "-skipBossNode"), "many");
    roomBossSkipRestart();
    EXPECT_EQ(game().checkpointNodes, 0);
    EXPECT_EQ(game().checkpointTime, 0);
    yard.awaitNextRoom();
    EXPECT_FALSE(game().checkpointBoss);
}

TEST(Pits, CostAHitAndReturnHerWhereTheTriggersOnlyReturnHer) {
    for (const auto& [name, cost] : {std::pair{"oKillZone", 1}, {"trigMomentumRequired", 0}, {"oTutBoost", 0}}) {
        SCOPED_TRACE(name);
        Yard yard;
        yard.stand<oFallCheckpoint>(200);
        yard.stand(name, 500);
        yard.walkRightUntil([] { return player().goingToCheckpoint; });
        yard.runUntil([] { return !player().goingToCheckpoint; });
        EXPECT_EQ(player().x, 200);
        EXPECT_EQ(player().HP, player().maxHP - cost);
        EXPECT_FALSE(player().ignoreCollision || screenIsShaded());
    }
}

TEST(Pits, TheTriggersLetHerByWhenThereIsNowhereToSendHer) {
    for (const char* name : {"trigMomentumRequired", "oTutBoost"}) {
        Yard yard;
        yard.stand(name, 300);
        yard.walkTo(400);
        EXPECT_TRUE(player().onGround && !player().ignoreCollision) << name;
    }
}

TEST(Pits, KillOneEnemyAFrame) {
    Yard yard;
    yard.stand<PlainEnemy>(620);
    yard.stand<PlainEnemy>(680);
    yard.span<oKillZone>(600, 700);
    yard.run();
    EXPECT_EQ(countOf<class_enemy>(), 1);
    yard.run();
    EXPECT_EQ(countOf<class_enemy>(), 0);
}

}  // namespace
}  // namespace qp
