// The terrace before the Origin Seed, and the shore at its centre where the Seed asks for an A-shard and Zevuv shows
// himself.
#include "bosses/zevuv/final.h"
#include "combat/moves.h"
#include "core/transition.h"
#include "dialogue/cast/actors.h"
#include "dialogue/talk.h"
#include "player/doubles.h"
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
    } cases[] = {{0, true, getMoreShards}, {1, true, zevuvBattle1}, {3, true, zevuvBattle1}, {1, false, getMoreShards}};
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
        readUntil(world, [] { return the<oTrans>().mode == TRANS_MODE_GOTO_ROOM; });
        world.awaitNextRoom();
        EXPECT_EQ(room(), test.leadsTo);
    }
}

// Past the gate his staves come for her: she turns all six away, Ogenna leaves for the tunnels, and he steps in and
// showers her with resonance, which stops short of full until her max-out. Then she is off to his bridge, or, on a
// rewatch, back to the menu.
TEST(SeedCentre, ZevuvTurnsHisStavesOnHerAndFillsHerMeterBeforeHisBridge) {
    for (const bool rewatch : {false, true}) {
        SCOPED_TRACE(rewatch ? "rewatch" : "story");
        TestWorld world(originSeedScene, {.beforeRoom = [&] {
                            markCleared({originSeed, deraduBoss});
                            game().aShards = 1;
                            if (rewatch) game().lastRoom = sceneSelect;
                        }});
        player().x = 3008;
        int mostStaves = 0;
        Real mostRezBeforeMaxOut = 0;
        bool sawHim = false, maxedOut = false;
        for (int frame = 0; frame < 4000 && the<oTrans>().mode != TRANS_MODE_GOTO_ROOM; ++frame) {
            if (textboxIsOpen()) world.tap(confirmKey);
            world.run();
            int turned = 0;
            for (const oZevuvStaffSpinScene& staff : each<oZevuvStaffSpinScene>()) turned += staff.stunned ? 1 : 0;
            mostStaves = max(mostStaves, turned);
            maxedOut |= player().attackScript == Script<Player>{BATK_Maxout};
            if (!maxedOut) mostRezBeforeMaxOut = max(mostRezBeforeMaxOut, player().rezPercent);
            sawHim |= the<oZevuv_Cutscene>().visible;
        }
        EXPECT_EQ(mostStaves, 5) << "the first is parried, and the other five countered";
        EXPECT_GT(mostRezBeforeMaxOut, 0);
        EXPECT_LE(mostRezBeforeMaxOut, 95);
        EXPECT_EQ(player().rezPercent, 100);
        EXPECT_TRUE(sawHim);
        EXPECT_FALSE(the<oPlayerCutscene2>().visible) << "Ogenna has gone";
        EXPECT_EQ(the<oTrans>().target, rewatch ? sceneSelect : zevuvBattle1);
    }
}

// Struck, a staff of his goes back as the staves turned away in his fight do, along its own line at three times its
// speed.
TEST(SeedCentre, AStaffTurnedAwayFliesBackAsInHisFight) {
    TestWorld world(R"(
        ....................
        .........P..........
        ####################)");
    auto& staff = spawn<oZevuvStaffSpinScene>(player().x, player().y - 64);
    staff.active = true;
    staff.follow = false;
    staff.baseSpeed = 10;
    staff.deadAngle = 135;
    world.run();
    staff.hitThisFrame = true;
    world.run();
    EXPECT_FALSE(any<oZevuvStaffSpinScene>());
    ASSERT_TRUE(any<oZevuvFP1_StaffSpinKO>());
    const auto& back = the<oZevuvFP1_StaffSpinKO>();
    EXPECT_NEAR(back.velX.value(), -21.21, 0.01);
    EXPECT_NEAR(back.velY.value(), -21.21, 0.01);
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
