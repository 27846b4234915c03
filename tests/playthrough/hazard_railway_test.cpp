// The moments of the Hexane District's first act that a clear by the autopilot would not miss if they were gone.
#include "art/fx/common.h"
#include "core/core.h"
#include "core/effects/effect.h"
#include "core/transition.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"
#include "progress/modes.h"
#include "stage/arena/arena.h"
#include "stage/arena/delayer.h"
#include "stage/checkpoint.h"
#include "stage/checkpoint_record.h"
#include "stage/hazards/barrages.h"
#include "stage/zones/zones.h"
#include "support/fixture.h"

namespace qp {
namespace {

TEST(HazardRailway, SheDashesAboardOnlyOnAFreshAttempt) {
    TestWorld world(Room::fireAct1, {.settled = false});
    EXPECT_EQ(player().state, PLAYER_STATE_DASH);
    EXPECT_EQ(player().dashDirX, 1);

    setCheckpoint(first<oCheckpoint>()->x, first<oCheckpoint>()->y);
    world.enterRoom(Room::fireAct1);
    EXPECT_EQ(player().state, PLAYER_STATE_FREE);
}

// Nor its treadmill, nor what holds its arena shut.
TEST(HazardRailway, OutsideTheStoryThereIsNoBarrage) {
    for (const auto mode : {GAME_MODE_STORY, GAME_MODE_STAGE_RUSH}) {
        TestWorld world(Room::fireAct1, {.beforeRoom = [mode] { setGameMode(mode); }});
        player().x = 55040;
        player().y = 1762;
        world.run(10);
        int barrages = 0;
        for (const trigTrainMissileHazard& zone : each<trigTrainMissileHazard>()) barrages += !zone.noArena;
        EXPECT_EQ(barrages, mode == GAME_MODE_STORY ? 1 : 0);
        EXPECT_EQ(any<oBossArenaDelayer>() && touching<oWind>(player()), mode == GAME_MODE_STORY);
        world.run(120);
        EXPECT_EQ(touching<oArena>(player()) != nullptr, mode == GAME_MODE_STORY);  // that one clears itself
    }
}

TEST(HazardRailway, WhenTheTrainStopsSheRunsOffItWithoutHerControls) {
    TestWorld world(Room::fireAct1);
    player().x = 64600;
    player().y = 1410;
    showLayer("GroundScroll");
    world.run(10);

    HX1_StopGroundScroll();
    EXPECT_FALSE(findLayer("GroundScroll")->visible);
    const oForceRun& run = the<oForceRun>();
    EXPECT_EQ(std::pair(run.box().width(), run.box().height()), std::pair(90 * 32, 160 * 32));
    EXPECT_EQ(run.strengthX, player().walkSpeed);
    EXPECT_TRUE(touching<zoneControlDisable>(player()));

    world.hold(Key::Left);
    world.run(90);
    EXPECT_GT(player().x, 64600 + 90 * 5);
}

// The rumble builds in bands to the wagon's breakout, and the last band holds until the screen goes white.
TEST(HazardRailway, TheWagonsRumbleShakesHardestFromItsBreakoutToTheFade) {
    TestWorld world(Room::fireAct1);
    player().x = 73300;
    player().y = 1410;
    world.run(10);
    CUT_HX1_Start();
    std::vector<Ref<>> rocks;  // every impact of a falling rock seen so far
    const auto countRocks = [&] {
        for (fx_general& effect : each<fx_general>()) {
            if (effect.sprite == sImpact && std::ranges::find(rocks, Ref<>(effect)) == rocks.end()) {
                rocks.emplace_back(effect);
            }
        }
    };
    world.runUntil([] { return cutscene().cutsceneFrames == 129; }, 200);
    countRocks();
    const std::size_t before = rocks.size();
    while (cutscene().cutsceneFrames < 177) {
        world.run();
        countRocks();
    }
    const std::size_t impacts = rocks.size() - before;
    EXPECT_EQ(impacts, 16u) << "one every third frame from 130 to 177";
    EXPECT_EQ(camera().shakeLen, 10);
}

// Skipping comes too late once the screen is going white: a second fade would land her a second time, mid-fall.
TEST(HazardRailway, HoldingStartAsTheScreenGoesWhiteLandsHerOnlyOnce) {
    TestWorld world(Room::fireAct1);
    player().x = 73300;
    player().y = 1410;
    world.run(10);
    CUT_HX1_Start();
    world.run();
    world.runUntil([] { return any<fxScreenFade>(); }, 200);
    world.hold(Key::Escape);
    world.runUntil([] { return player().x == 75297; }, 60);
    Real lastY = player().y;
    for (int frame = 0; frame < 60; ++frame) {
        world.run();
        ASSERT_GE(player().y, lastY) << frame;
        lastY = player().y;
    }
}

}  // namespace
}  // namespace qp
