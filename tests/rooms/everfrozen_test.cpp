// Everfrozen's own story: the line before the shrine, the mirror that draws her in, and the frost she breaks there.
#include "core/backdrop/distorter.h"
#include "core/camera/camera.h"
#include "core/game.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "dialogue/triggers.h"
#include "player/body.h"
#include "player/player.h"
#include "progress/modes.h"
#include "rivals/daruv/daruv.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint_record.h"
#include "stage/pits.h"
#include "support/fixture.h"
#include "ui/bindings.h"

namespace qp {
namespace {

// Under the ice, east of the mirror, at the boss checkpoint.
constexpr Real checkpointX = 3500, caveFloor = 5570;

bool inFirstHall(const Instance& self) { return self.x > 6368 && self.x < 7072 && self.y > 7392 && self.y < 7904; }

int linesBeforeTheShrine() {
    activateAll();
    int lines = 0;
    for (const trig_dialogue& talk : each<trig_dialogue>()) lines += talk.diaStartID == "CUT_TD4-D3";
    return lines;
}

TEST(Everfrozen, TheLineBeforeTheShrinePlaysOnTheWayButNotOnARestartFromItsCheckpoint) {
    struct Case {
        const char* name;
        std::function<void()> before;
        int lines;
    };
    for (const Case& c :
         {Case{"fresh", [] {}, 1}, Case{"from an earlier checkpoint", [] { setCheckpoint(12500, caveFloor); }, 1},
          Case{"from the boss checkpoint", [] { setCheckpoint(checkpointX, caveFloor); }, 0},
          Case{"with a boss checkpoint pending", [] { game().checkpointBoss = true; }, 0}}) {
        SCOPED_TRACE(c.name);
        TestWorld world(Room::waterAct4, {.beforeRoom = c.before});
        EXPECT_EQ(linesBeforeTheShrine(), c.lines);
    }
}

// A boss rush that comes back to her second phase starts inside her sanctum, with Daruv set to carry on the rush; in
// the story the marker that does so is gone.
TEST(Everfrozen, ABossRushRetryOfHerSecondPhaseStartsInHerSanctum) {
    static constexpr Room run[] = {Room::waterAct4, Room::waterH};
    for (const bool rush : {true, false}) {
        SCOPED_TRACE(rush);
        TestWorld world(Room::waterAct4, {.beforeRoom = [=] {
                            if (rush) game().gameMode = GAME_MODE_BOSS_RUSH;
                            game().modeStageList = run;
                            game().checkpointPhase2 = true;
                        }});
        bool allCarryOn = true;
        for (const oDaruv& daruv : each<oDaruv>()) allCarryOn &= daruv.bossRushContinue;
        EXPECT_EQ(allCarryOn, rush);
        if (rush) EXPECT_LT(distanceBetween(player().x, player().y, 7856, 8416), 48);
    }
}

// Walking off the end of any floe without a jump, she comes down on the low ice in the gap after it, not in the sea,
// and climbs on from there.
TEST(Everfrozen, AFallBetweenTheFloesLandsOnTheIceJustAboveTheWater) {
    constexpr Real shelfTop = 1696;
    struct Floe {
        Real end, top;
    };
    for (const Floe floe : {Floe{9344, 1600}, Floe{9856, 1568}, Floe{10432, 1536}, Floe{10912, 1600}, Floe{11520, 1568},
                            Floe{12032, 1600}, Floe{12576, 1568}}) {
        SCOPED_TRACE(floe.end.value());
        TestWorld world(Room::waterAct4, {.beforeRoom = [] { setCheckpoint(6000, 1600); }});
        player().x = floe.end - 24;
        player().y = floe.top - 30;
        world.hold(Key::Right);
        world.runUntil(
            [&] {
                player().velX = min(player().velX, 5);
                return player().x > floe.end + 16;
            },
            90);
        world.release(Key::Right);
        world.runUntil([&] { return !any<oPlayer>() || (player().onGround && player().y > floe.top); }, 120);
        ASSERT_TRUE(any<oPlayer>()) << "the sea took her";
        EXPECT_TRUE(player().onGround);
        EXPECT_NEAR(player().box().bottom, shelfTop.value(), 2);

        world.hold(Key::Right);
        world.hold(bindings().k_jump2);
        world.run(2);
        world.release(bindings().k_jump2);
        world.runUntil([&] { return player().onGround && player().box().bottom < shelfTop; }, 120);
        EXPECT_LE(player().box().bottom, 1600) << "up on the next floe";
    }
}

// Wherever she falls into the sea, it takes her where she went in, in view: never at the middle of some wide stretch of
// it far off, where the view would lose her.
TEST(Everfrozen, TheSeaTakesHerWhereSheFellInAndInView) {
    constexpr Real nearby = 192, inset = 40;
    struct Entry {
        Real x, y;
    };
    std::vector<Entry> entries;  // near either end of every stretch of sea
    {
        TestWorld world(Room::waterAct4);
        for (const oKillZone& sea : each<oKillZone>()) {
            const Box box = sea.box();
            entries.push_back({box.left + inset, box.top + 10});
            entries.push_back({box.right - inset, box.top + 10});
        }
    }
    ASSERT_FALSE(entries.empty());
    for (const auto& [x, y] : entries) {
        SCOPED_TRACE(x.value());
        TestWorld world(Room::waterAct4, {.beforeRoom = [] { setCheckpoint(6000, 1600); }});
        player().x = x;
        player().y = y;
        player().velX = 0;
        camGotoInstant(x, y);
        world.runUntil([] { return any<player_dead>(); }, 60);
        const player_dead& body = the<player_dead>();
        EXPECT_NEAR(body.x.value(), x.value(), nearby.value());
        EXPECT_TRUE(objectOnscreen(body));
    }
}

// She is drawn to the mirror, frozen while it talks, and carried into Daruv's first hall, where she breaks the frost
// and the fight opens once the talk is over.
TEST(Everfrozen, TheMirrorFreezesHerAndDrawsHerIntoTheShrineWhereSheBreaksFree) {
    TestWorld world(Room::waterAct4, {.beforeRoom = [] { setCheckpoint(checkpointX, caveFloor); }});
    world.hold(Key::Left);
    world.runUntil(cutsceneIsActive, 600);
    world.release(Key::Left);
    world.runUntil(textboxIsOpen, 120);
    EXPECT_NEAR(player().x.value(), 2000, 8) << "the mirror draws her to itself";

    bool frozen = false, mirrorShown = false;
    world.readUntil(
        [&] {
            frozen |= player().status == PLAYER_STATUS_FROZEN && !inFirstHall(player());
            mirrorShown |= findLayer("ArenaFake")->visible;
            return inFirstHall(player());
        },
        1200);
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(mirrorShown);

    const oArena* hall = nearest<oArena>(player().x, player().y);
    ASSERT_TRUE(hall);
    EXPECT_TRUE(hall->arenaPreCutscene);
    world.runUntil([] { return cutsceneIsActive() && player().status == PLAYER_STATUS_FROZEN; }, 200);
    world.runUntil([] { return player().status == PLAYER_STATUS_NONE; }, 120);
    world.readUntil([] { return !cutsceneIsActive(); }, 1200);
    EXPECT_FALSE(hall->arenaPreCutscene);
    EXPECT_FALSE(any<oBGDistorter>());
    EXPECT_TRUE(findLayer("ArenaSky")->visible);
    world.runUntil([&] { return hall->arenaStart; }, 600);
}

// Outside the story the mirror takes her at once, without a word: the scene's skip has none of its own, and would
// otherwise leave the scene running for good.
TEST(Everfrozen, OutsideTheStoryTheMirrorTakesHerAtOnce) {
    static constexpr Room run[] = {Room::waterAct4, Room::waterH};
    for (const GameMode mode : {GAME_MODE_STAGE_RUSH, GAME_MODE_BOSS_RUSH}) {
        SCOPED_TRACE(mode);
        TestWorld world(Room::waterAct4, {.beforeRoom = inMode(mode, run)});
        player().x = 2300;
        player().y = caveFloor;
        world.hold(Key::Left);
        world.runUntil([] { return inFirstHall(player()); }, 200);
        world.release(Key::Left);
        EXPECT_FALSE(cutsceneIsActive());
        EXPECT_EQ(player().status, PLAYER_STATUS_NONE);
        world.run(30);
        EXPECT_TRUE(game().canPause);
    }
}

// A stage rush finds Daruv's hall empty, with no switch to carry her on: once the hall is clear a portal shows up in
// it, which takes her out to the goal. A boss rush fights her there, and has none.
TEST(Everfrozen, AStageRushLeavesHerEmptyHallByAPortalToTheGoal) {
    static constexpr Room run[] = {Room::waterAct4, Room::waterH};
    for (const GameMode mode : {GAME_MODE_STAGE_RUSH, GAME_MODE_BOSS_RUSH}) {
        SCOPED_TRACE(mode);
        TestWorld world(Room::waterAct4, {.beforeRoom = inMode(mode, run)});
        player().x = 6500;
        player().y = 7874;
        world.hold(Key::Right);
        world.run(240);
        EXPECT_EQ(player().atGoal, mode == GAME_MODE_STAGE_RUSH);
    }
}

}  // namespace
}  // namespace qp
