// Zevuv's bridge: how a first attempt and a retry begin, where the run from his wave ends, and the ending that the
// goal plays, in the story, on a rewatch and in the other modes.
#include "bosses/zevuv/zevuv.h"
#include "core/camera/camera.h"
#include "core/transition.h"
#include "dialogue/cast/actors.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/talk.h"
#include "dialogue/triggers.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/doubles.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "support/autoplay.h"

namespace qp {
namespace {

constexpr Real placedX = 1376;

std::string_view openTalk() { return textboxIsOpen() ? dialogueTable().row(box().current_line).id : ""; }

bool layerShown(std::string_view name) { return findLayer(name)->visible; }

struct Attempt {
    std::string_view name;
    Real checkpointX;  // -1: none yet
    bool firstTime, bridgeShown;
};

// The duel is seen whole wherever she stands in it: its walls with room to spare, its roof below the HUD at the top
// of the screen, and its deck above his bar at the bottom.
TEST(ZevuvBridge, TheDuelShowsItsWallsItsRoofAndItsDeckClearOfTheHUD) {
    constexpr Real leftWall = 1248, rightWall = 1952, roof = 96, deck = 480, spare = 32, hudBand = 96, barTop = 624;
    TestWorld world(Room::zevuvBattle1, {.beforeRoom = [] {
                        game().checkpointX = placedX;
                        game().checkpointY = 440;
                        game().cutsceneSkip = true;
                    }});
    const oZevuv& zevuv = the<oZevuv>();
    for (const Real x : {zevuv.arenaLeft + 12, zevuv.arenaRight - 12}) {
        SCOPED_TRACE(x.value());
        player().x = x;
        world.run(90);
        const View shown = view();
        EXPECT_LE(shown.x, leftWall - spare);
        EXPECT_GE(shown.x + shown.width, rightWall + 32 + spare);
        EXPECT_GE(ConvertToGUI_Y(roof), hudBand);
        EXPECT_LE(ConvertToGUI_Y(deck), barTop);
    }
}

// A first attempt runs in with a full meter to his entrance; a retry has control at once and his theme from the arena,
// and one from past the bridge finds the bridge gone.
TEST(ZevuvBridge, AFirstAttemptRunsInAndARetryIsUnderWayAtOnce) {
    for (const Attempt& attempt : {Attempt{"first", -1, true, true}, Attempt{"retry", placedX, false, true},
                                   Attempt{"retry past the bridge", 10400, false, false}}) {
        SCOPED_TRACE(attempt.name);
        TestWorld world(Room::zevuvBattle1, {.beforeRoom =
                                                 [&] {
                                                     game().checkpointX = attempt.checkpointX;
                                                     game().checkpointY = attempt.checkpointX < 0 ? -1 : 440;
                                                     game().cutsceneSkip = !attempt.firstTime;
                                                 },
                                             .settled = false});
        const oPlayer& pyxa = player();
        const oArena& arena = the<oArena>();
        const oZevuv& zevuv = the<oZevuv>();
        EXPECT_TRUE(pyxa.rezPermaMax);
        EXPECT_EQ(arena.mainMusic, attempt.firstTime ? Sound{} : mZevuvDuel);
        EXPECT_EQ(zevuv.actionScript == EnemyScript{VDH_ACT_Intro}, attempt.firstTime);
        EXPECT_EQ(layerShown("Bridge"), attempt.bridgeShown);
        if (attempt.firstTime) {
            EXPECT_LT(pyxa.x, placedX);
            EXPECT_GT(pyxa.velX, 0);
            EXPECT_EQ(pyxa.rezPercent, 100);
        }
        EXPECT_EQ(std::pair(zevuv.arenaLeft, zevuv.arenaRight), std::pair(Real{1280}, Real{1920}));
    }
}

// His entrance records where she started: a death after it meets him waiting, with his theme and no entrance, and
// the stage can still be won from there.
TEST(ZevuvBridge, ADeathAfterHisEntranceRestartsWithoutItAndCanBeWon) {
    TestWorld world(Room::zevuvBattle1);
    world.runUntil([] { return the<oZevuv>().state == ENEMY_STATE_FREE; }, 1200);
    EXPECT_EQ(game().checkpointX, placedX);
    player().HP = 0;
    world.awaitNextRoom(600);
    world.settle();
    const oZevuv& zevuv = the<oZevuv>();
    EXPECT_NE(zevuv.actionScript, EnemyScript{VDH_ACT_Intro});
    EXPECT_EQ(the<oArena>().mainMusic, mZevuvDuel);
    EXPECT_TRUE(layerShown("Bridge"));
    EXPECT_TRUE(playUntil(
        world, [] { return false; }, 12'000));
}

// Beaten, he sends his wave; the run ends on the shore, where the scene stops it, lifts his look off the Seed and arms
// the goal in the dark. The ending then clears the stage of all that could hurt, drains her meter, has its say and
// leads on.
TEST(ZevuvBridge, TheRunEndsInHisLeavingAndTheEndingLeadsOn) {
    TestWorld world(Room::zevuvBattle1);
    ASSERT_TRUE(playUntil(
        world, [] { return any<oGoalTrig>() && the<oGoalTrig>().trigger_active; }, 12'000));
    EXPECT_TRUE(layerShown("Blackout"));
    EXPECT_FALSE(layerShown("mainTilesInvert") || layerShown("Sky2"));
    for (const oLunarWave& wave : each<oLunarWave>()) EXPECT_FALSE(wave.active);
    EXPECT_FALSE(any<oWind>() || any<oForceRun>());

    std::vector<std::string> talks;
    bool drained = false;
    for (int frame = 0; frame < 20'000 && room() == Room::zevuvBattle1; ++frame) {
        if (textboxIsOpen()) {
            if (talks.empty() || talks.back() != openTalk()) talks.emplace_back(openTalk());
            world.tap(confirmKey);
        }
        if (cutscene().cutsceneScript == Script<>{CUT_VDH_Goal_02} && !drained) {
            drained = true;
            EXPECT_FALSE(player().rezPermaMax);
            EXPECT_EQ(player().rezPercent, 0);
            EXPECT_FALSE(any<class_enemy>() || any<class_hazard>());
        }
        world.run();
    }
    EXPECT_TRUE(drained);
    EXPECT_TRUE(stageCleared(Room::zevuvBattle1));
    auto said = talks.begin();
    for (const std::string_view key : {"CUT_VDH1-D3", "CUT_VDH1-D4", "CUT_VDH1-D5", "CUT_VDH1-D6", "GAME_OVER"}) {
        said = std::find(said, talks.end(), key);
        EXPECT_NE(said, talks.end()) << key << " in turn";
    }
    EXPECT_EQ(room(), Room::finalBattleIntroScene);
}

// From the scene menu he is gone before anything starts, the view is dark and only the ending plays, and it leads back
// to the menu.
TEST(ZevuvBridge, ARewatchPlaysOnlyTheEndingAndReturnsToTheMenu) {
    TestWorld world(Room::zevuvBattle1, {.beforeRoom = [] { game().lastRoom = Room::sceneSelect; }, .settled = false});
    EXPECT_FALSE(any<oZevuv>());
    EXPECT_TRUE(layerShown("Blackout"));
    EXPECT_FALSE(layerShown("Bridge"));
    EXPECT_FALSE(player().rezPermaMax) << "the room leaves her alone";
    world.runUntil([] { return cutscene().cutsceneScript == Script<>{CUT_VDH_Goal_02}; }, 30);
    EXPECT_EQ(cutscene().cutsceneScript, Script<>{CUT_VDH_Goal_02});
    readUntil(world, [] { return the<oTrans>().mode == TRANS_MODE_GOTO_ROOM; });
    EXPECT_EQ(the<oTrans>().target, Room::sceneSelect);
}

// The other modes have neither his leaving nor Ogenna's pod: a stage rush runs on to the shore's own goal, and a boss
// rush leads on from his fall.
TEST(ZevuvBridge, TheOtherModesLeadOnWithoutHisLeaving) {
    static constexpr Room run[] = {Room::zevuvBattle1, Room::training_room};
    for (const GameMode mode : {GAME_MODE_STAGE_RUSH, GAME_MODE_BOSS_RUSH}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TestWorld world(Room::zevuvBattle1, {.beforeRoom = inMode(mode, run), .settled = false});
        EXPECT_FALSE(any<trig_cut>() || any<oOgennaPod>());
        EXPECT_TRUE(any<oGoalAlt>());
        world.settle();
        ASSERT_TRUE(playUntil(
            world, [] { return room() == Room::training_room; }, 20'000));
        if (room() != Room::training_room) world.awaitNextRoom(600);
        EXPECT_EQ(room(), Room::training_room);
    }
}

}  // namespace
}  // namespace qp
