/*
 * Checks what frames her step and what is updated around it: hitstop, pause, control locks,
 * idling, upgrades, the rez meter, the hyper form and gimmick scripts. The tests set her fields
 * directly, run a number of frames and compare, often with speeds known from movement_test.cpp.
 * Upgrades are the exception: they are granted before the room is made, since they are read off a
 * player who has just been placed.
 */
#include "art/pyxa/poses.h"
#include "combat/moves.h"
#include "gimmicks/gimmick.h"
#include "player/course.h"
#include "player/doubles.h"
#include "player/hurtbox.h"
#include "progress/unlocks.h"
#include "sound/common.h"

namespace qp {
namespace {

TEST(PlayerFrame, HitstopHoldsHerUnlessSheIgnoresIt) {
    struct Case {
        bool ignores, hardStop, moves;
    };
    for (const Case& stop : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        const Real x = pyxa.x;
        world.hold(Key::Right);
        // Set before the first frame, so nine frames are held and the tenth, which uses up the
        // last of it, moves her again. A hard stop holds her even when she ignores hitstop.
        globals().hitstopFrames = 10;
        globals().hardStop = stop.hardStop;
        pyxa.hitstopIgnore = stop.ignores;
        world.run(9);
        EXPECT_EQ(pyxa.x != x, stop.moves);
        world.run();
        EXPECT_NE(pyxa.x, x);
    }
}

TEST(PlayerFrame, APauseHoldsHerInMidJump) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    world.hold(jumpKey);
    world.run(2);
    world.tap(Key::Escape);
    world.runUntil(gameIsPaused, 3);
    const Real y = pyxa.y, speed = pyxa.jumpSpeed;
    world.run(40);
    EXPECT_EQ(pyxa.y, y);

    world.tap(Key::Escape);
    world.runUntil([&] { return pyxa.y != y; }, 30);
    // One frame's decay from the speed noted in the pause, 24.84 to 20.87 for instance. Had the
    // jump gone on during the 40 frames, the value would be far lower.
    EXPECT_EQ(pyxa.jumpSpeed, speed * 0.84);
}

TEST(PlayerFrame, AControlLockHidesExactlyThatManyFrames) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.noControlFrames = 3;
    world.hold(Key::Right);
    // The key is held throughout, and 0.5 is the first speed of an ordinary start, so the lock
    // delays the run without using any of it up.
    expectCourse(world, pyxa.velX, {0, 0, 0, 0.5});
}

TEST(PlayerFrame, LeftAloneSheFidgetsOnce) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    EXPECT_NEAR(world.runUntil([&] { return pyxa.sprite == pyxa_idle1; }), 118, 3);
    world.runUntil([&] { return pyxa.sprite == skin_pyxa; });
    // The timer was not started afresh by the fidget.
    EXPECT_GE(pyxa.idleTimer, 120);
}

TEST(PlayerFrame, ADoubleIsNotThePlayerAndTakesNoOrders) {
    TestWorld world(R"(
        ......
        ......
        ..d...
        ######)");
    // Spawned 40 px above the mark so that it has to fall. It obeys gravity and lands, yet the
    // held key does not move it sideways.
    const oPlayerCutscene& copy = spawn<oPlayerCutscene>(world.at('d').x, world.at('d').y - 40);
    world.hold(Key::Right);
    world.run(60);
    EXPECT_FALSE(any<oPlayer>());
    EXPECT_EQ(copy.x, world.at('d').x);
    EXPECT_TRUE(copy.onGround);
}

TEST(PlayerFrame, UpgradesAndPerksCountExceptInPureModes) {
    for (auto [mode, counts] : {std::pair{GAME_MODE_STORY, true}, {GAME_MODE_STAGE_RUSH_PURE, false}}) {
        // The capture copies mode into a variable of its own because a structured binding cannot
        // be captured portably. The function runs before the room exists, so the player is created
        // with the upgrades and the mode already set.
        TestWorld world(plain(), {.beforeRoom = [mode = mode] {
                            for (int level = 0; level < 3; ++level) {
                                upgradeThing("UPGR_SHIELD");
                                upgradeThing("UPGR_LIVES");
                            }
                            unlockThing("PERK_BREAK");
                            game().gameMode = mode;
                        }});
        EXPECT_EQ(player().shieldHP, counts ? 4 : 0);
        EXPECT_EQ(any<oPlayerShield>(), counts);
        EXPECT_EQ(player().emergencyNodeLives, counts ? 3 : 0);
        EXPECT_EQ(player().batkCost, counts ? 1 : 2);
    }
}

TEST(Rez, OnlyTheHighestMarkPassedIsAnnounced) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    // Jumps past several marks in a single frame. The sound of the highest must play and that of
    // the first must not.
    pyxa.rezPercent = 95;
    world.run();
    EXPECT_TRUE(soundIsPlaying(snRezCheckpoint3));
    EXPECT_FALSE(soundIsPlaying(snRezCheckpoint1));

    pyxa.rezPercent = 100;
    world.run();
    EXPECT_TRUE(pyxa.attackScript == BATK_Maxout);
}

TEST(Rez, AFullMeterIsFasterAndLastsTenSeconds) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.rezPercent = pyxa.lastRezPercent = 100;
    world.run();
    EXPECT_EQ(pyxa.walkSpeed, 8);
    // 15 ticks a second, with a drain that grows by 0.1275 a second, take 100 in about 151 ticks.
    EXPECT_NEAR(world.runUntil([&] { return pyxa.rezPercent == 0; }, 700), 604, 10);
}

TEST(Rez, DecaysAfterAComboAsFarAsHerUpgradeLets) {
    // Level 0 must stop at exactly 50 and level 3 at exactly 25, while level 1 may be off by one
    // from 20.
    for (auto [level, left] : {std::pair{0, 50}, {1, 20}, {3, 25}}) {
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        pyxa.minRezLevel = level;
        pyxa.rezPercent = pyxa.lastRezPercent = 80;
        world.run(900);
        EXPECT_NEAR(pyxa.rezPercent.value(), left, level == 1 ? 1 : 0);
    }
}

TEST(HyperForm, BurnsANodeEveryQuarterSecond) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.form = PLAYER_FORM_HYPER;
    pyxa.nodes = 100;
    // 100 nodes at 15 frames apiece are 1500 frames. Losing the form must leave the meter empty
    // too.
    EXPECT_NEAR(world.runUntil([&] { return !pyxa.hyperForm(); }, 1600), 1500, 15);
    EXPECT_EQ(pyxa.rezPercent, 0);
}

TEST(HyperForm, SheStartsTheFinalBattleInIt) {
    TestWorld world(plain(), {.room = Room::finalBattle});
    const oPlayer& pyxa = standing(world);
    EXPECT_EQ(pyxa.status, PLAYER_STATUS_HYPER);
    EXPECT_TRUE(pyxa.hyperFlight);
}

TEST(Gimmick, RunsOnceAFrameUntilItsSlotIsEmpty) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.y -= 200;
    ASSERT_TRUE(startGimmick(pyxa, PlayerGimmick_GenericFreezeState));
    const Real y = pyxa.y;
    // This tap runs the gimmick's first frame, which is why the count below begins at 2, and the
    // dash must be ignored. She hangs 200 px up, so an unchanged y shows that gravity is held off.
    world.tap(dashKey);
    expectCourse(world, pyxa.gimmickFrames, {2, 3, 4});
    EXPECT_EQ(pyxa.y, y);

    pyxa.gimmickScript = {};
    expectCourse(world, pyxa.gimmickFrames, {0});
    EXPECT_EQ(pyxa.state, PLAYER_STATE_FREE);
}

}  // namespace
}  // namespace qp
