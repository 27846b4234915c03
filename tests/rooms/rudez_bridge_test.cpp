// Rudez's bridge: how the room sets up her fight, her talk before it and her parting line, and the shadow at the goal.
#include "art/dialogue/cast.h"
#include "core/game.h"
#include "dialogue/cast/actors.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/talk.h"
#include "music/tunes.h"
#include "player/player.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "rivals/rudez/rudez.h"
#include "runtime/host.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "support/autoplay.h"
#include "support/fixture.h"

namespace qp {
namespace {

constexpr Real startX = 128;

std::string_view openTalk() { return textboxIsOpen() ? dialogueTable().row(box().current_line).id : ""; }

// In every edition her arena opens with her talk and names her; only the demo leaves out the shadow at the goal. The
// start marker makes every attempt begin where the first did.
TEST(RudezBridge, TheRoomSetsUpHerFightAndItsWayOut) {
    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "full game");
        TestWorld world(Room::dozoridoBoss2,
                        {.beforeBoot = [=] { global<BuildFlags>().demoBuild = demo; }, .settled = false});
        const oArena& arena = the<oArena>();
        EXPECT_EQ(arena.type, ARENA_TYPE_LEVEL_BOSS);
        EXPECT_EQ(arena.boss.asKind(), kind<oRudez>);
        EXPECT_EQ(std::pair(arena.mainMusic, arena.pinchMusic), std::pair(mRudez, mRudez));
        EXPECT_EQ(arena.introCustomOverlayCol, (Color{220, 0, 255}));
        EXPECT_TRUE(arena.arenaPreCutscene && arena.arenaPreCutsceneScript == Script<>{CUT_RUDEZ_1});
        EXPECT_EQ(arena.endScript, Script<>{CUT_RUDEZ_2});

        const oGoal& goal = the<oGoal>();
        EXPECT_EQ(goal.target, Room::globalH);
        EXPECT_EQ(goal.postGoalScript, demo ? Script<>{} : Script<>{CUT_RUDEZ_GOAL});
        EXPECT_FALSE(the<oZevuv_Cutscene>().visible);
        EXPECT_EQ(std::pair(game().checkpointX, game().checkpointY), std::pair(Real{startX}, Real{610}));
    }
}

// Her talk opens once, however long the scene runs; skipping it changes her into her fighting form and lets the arena
// go on with its title card.
TEST(RudezBridge, HerTalkOpensOnceAndItsSkipStartsHerChange) {
    TestWorld world(Room::dozoridoBoss2);
    world.runUntil([] { return textboxIsOpen(); }, 120);
    EXPECT_EQ(openTalk(), "DIA_RUDEZ-D1");
    const int line = box().current_line;
    world.run(90);
    EXPECT_EQ(box().current_line, line);
    EXPECT_EQ(cutscene().skipScript, Script<>{CUT_NYABOSS_START});

    world.hold(startKey);
    world.runUntil([] { return !cutscene().cutsceneActive; }, 120);
    world.release(startKey);
    world.run();
    EXPECT_EQ(the<oRudez>().attackScript, EnemyScript{NYA_Intro2});
    EXPECT_FALSE(the<oArena>().arenaPreCutscene || the<oArena>().arenaPreCutsceneScript);
}

// Fought to the end: one of her three parting lines when the arena ends, and at the goal the shadow that shows itself
// and is gone before the slide to the tunnels.
TEST(RudezBridge, HerFightEndsInAPartingLineAndTheShadowAtTheGoal) {
    TestWorld world(Room::dozoridoBoss2);
    std::set<std::string_view> partings;
    const auto parted = [&] {
        if (openTalk().starts_with("DIA_RUDEZ-D2")) partings.insert(openTalk());
        return false;
    };
    ASSERT_TRUE(playUntil(world, parted, 20'000));
    EXPECT_EQ(partings.size(), 1);

    const oZevuv_Cutscene& shadow = the<oZevuv_Cutscene>();
    world.runUntil([&] { return shadow.visible; }, 1200);
    EXPECT_EQ(shadow.sprite, sZevuvCrossArms_black);
    EXPECT_EQ(shadow.scaleX, 1);
    world.runUntil([] { return textboxIsOpen(); }, 120);
    EXPECT_EQ(openTalk(), "CUT_RUDEZ-GOAL");
    closeTextboxNow();
    world.runUntil([&] { return !shadow.visible; }, 60);
    world.awaitNextRoom(200);
    EXPECT_EQ(room(), Room::globalH);
    EXPECT_TRUE(stageCleared(Room::dozoridoBoss2));
}

// In a boss rush she is fought at once, with no talk before, and her KO leads on to the next stage.
TEST(RudezBridge, ABossRushFightsHerAtOnceAndLeadsOn) {
    static constexpr Room run[] = {Room::dozoridoBoss2, Room::training_room};
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        TestWorld world(Room::dozoridoBoss2, {.beforeRoom = inMode(GAME_MODE_BOSS_RUSH, run), .seed = seed});
        bool talked = false;
        ASSERT_TRUE(playUntil(
            world,
            [&] {
                talked |= openTalk() == "DIA_RUDEZ-D1";
                return room() == Room::training_room;
            },
            20'000));
        EXPECT_FALSE(talked);
        EXPECT_EQ(room(), Room::training_room);
    }
}

// Beaten, she tries again from where she started, and the marker has done its work.
TEST(RudezBridge, ARestartBeginsAtTheStart) {
    TestWorld world(Room::dozoridoBoss2);
    world.run(30);
    player().HP = 0;
    world.awaitNextRoom(600);
    world.settle();
    EXPECT_LT(abs(player().x - startX), 16);
    EXPECT_EQ(findPlaced("start"), nullptr);
}

}  // namespace
}  // namespace qp
