// The terrace before the Origin Seed, and the shore at its centre where the Seed asks for an A-shard.
#include "core/transition.h"
#include "player/player.h"
#include "stage/goal.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

using enum Room;

TEST(SeedCentre, TheShardGateLetsOnlyAHolderOfAnAShardThrough) {
    const struct {
        int aShards;
        bool beaten;  // the Seed and Deradu
        Room leadsTo;
    } cases[] = {{0, true, getMoreShards}, {1, true, globalH}, {3, true, globalH}, {1, false, getMoreShards}};
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} shards, beaten {}", test.aShards, test.beaten));
        TestWorld world(originSeedScene, {.beforeRoom = [&] {
                            if (test.beaten) markCleared({originSeed, deraduBoss});
                            game().aShards = test.aShards;
                        }});
        EXPECT_TRUE(transitionIsIdle());
        world.run(60);
        EXPECT_TRUE(transitionIsIdle()) << "the gate waits for her to walk onto the shore";
        player().x = 3008;
        world.runUntil([] { return !transitionIsIdle(); }, 120);
        world.awaitNextRoom();
        EXPECT_EQ(room(), test.leadsTo);
    }
}

TEST(OriginHub, SheTumblesBackOutOfTheBackersTerrace) {
    TestWorld world(originH, {.beforeRoom = [] {
                        markCleared({originSeed});
                        game().lastRoom = backerRoom;
                    }});
    const oLevelTrans& exit = the<oLevelTrans>();
    EXPECT_EQ(exit.destination, backerRoom);
    EXPECT_LT(player().x, exit.x);
    EXPECT_GT(player().x, exit.x - 200);
    EXPECT_EQ(player().facingDir, -1);
}

}  // namespace
}  // namespace qp
