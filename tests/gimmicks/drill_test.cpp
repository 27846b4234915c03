/*
 * Checks how the player enters earth, steers and speeds through it, and leaves it. Most tests
 * start from a Quarry, where she is already drilling to the right, and then hold keys for a set
 * number of frames. drillDirX and drillDirY give her course, with down positive, and velX gives
 * her pace. The rest cover jumps out of the earth, enemies, doors, gates, barriers and forced
 * directions.
 */
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/field.h"
#include "gimmicks/launchers/boost_ring.h"
#include "support/fight.h"

namespace qp {
namespace {

// A bank of earth to her right, which she has just dashed into.
struct Quarry : Field {
    // The wait matters: a test that held its keys before drilling began would steer her on foot.
    Quarry() {
        fill<oDrillZone>(64, 400, 1200, 0);
        dash({Key::Right});
        runUntil(PlayerIsDrilling, 10);
    }

    // Releases just the key it was given, so a key held before the call stays down and the two
    // combine.
    void drill(Key way, int frames) {
        hold(way);
        run(frames);
        release(way);
    }
};

TEST(Drill, EarthIsSolidToHerFeet) {
    Field field;
    field.dropOnto(field.fill<oDrillZone>(-100, 300, 100, 0));
    field.run(10);
    EXPECT_EQ(field.height(), 300);
    field.dash({Key::Down});
    field.runUntil(PlayerIsDrilling, 10);
    EXPECT_EQ(field.pyxa.drillDirY, 1);
}

TEST(Drill, InStoppedTimeLeaningOnTheEarthDrillsIntoIt) {
    Field field;
    field.fill<oDrillZone>(16, 400, 1200, 0);
    // Drilling in from stopped time uses up both dashes.
    field.pyxa.dashes = 2;
    field.stopTime();
    field.hold(Key::Right);
    field.runUntil(PlayerIsDrilling, 3);
    EXPECT_TRUE(PlayerIsDrilling());
    EXPECT_EQ(field.pyxa.drillDirX, 1);
    EXPECT_EQ(field.pyxa.dashes, 0);
}

TEST(Drill, CruisesWithAKeyHeldAndCreepsWithout) {
    Quarry quarry;
    quarry.drill(Key::Right, 20);
    EXPECT_EQ(quarry.pyxa.velX, 7);
    EXPECT_TRUE(any<fx_drillTrail>());
    // Without a key she loses 1.125 a frame: 7, 5.875, 4.75, 3.625, 2.5. The next step would be
    // 1.375, so the floor of 2 takes over.
    expectCourse(quarry, quarry.pyxa.velX, {5.875, 4.75, 3.625, 2.5, 2, 2});
}

TEST(Drill, BreakModeCostsADashUnlessSheHasOnlyJustLetGo) {
    Quarry quarry;
    oPlayer& pyxa = quarry.pyxa;
    quarry.hold(Key::Right);
    quarry.run(20);
    // A single dash makes the cost visible, since it must be spent when break mode starts.
    pyxa.dashes = 1;
    pyxa.dashCD = pyxa.maxDashCD;
    quarry.drill(dashKey, 6);
    EXPECT_EQ(pyxa.velX, 11);
    EXPECT_EQ(pyxa.dashes, 0);

    // Two frames after letting go, a new press resumes break mode although no dash is left. After
    // six more frames the same press does nothing.
    quarry.run(2);
    quarry.drill(dashKey, 1);
    EXPECT_TRUE(pyxa.drillBreak);
    quarry.run(6);
    quarry.drill(dashKey, 1);
    EXPECT_FALSE(pyxa.drillBreak);
}

TEST(Drill, ARingInTheEarthTurnsAndSpeedsIt) {
    Quarry quarry;
    // The ring faces up, so her rightward course must become purely upward.
    quarry.put<oBoostRing>(quarry.right() + 300, quarry.up(), 90);
    quarry.hold(Key::Right);
    quarry.runUntil([&] { return quarry.pyxa.drillDirY == -1; }, 90);
    EXPECT_EQ(quarry.pyxa.drillDirX, 0);
    EXPECT_TRUE(quarry.pyxa.drillBreak);
    EXPECT_GT(quarry.pyxa.drillBoostFrames, 0);
    EXPECT_TRUE(PlayerIsDrilling());
}

TEST(Drill, SlidesAlongHardGround) {
    Quarry quarry;
    quarry.hold(Key::Right);
    // Right stays held while Down presses her onto the floor, so she must keep moving along it
    // without sinking below height 0.
    quarry.drill(Key::Down, 40);
    EXPECT_TRUE(PlayerIsDrilling());
    EXPECT_GT(quarry.right(), 200);
    EXPECT_GE(quarry.height(), 0);
}

TEST(Drill, JumpsOutOfTheFarSideAndExplodesWhereSheLands) {
    Quarry quarry;
    oPlayer& pyxa = quarry.pyxa;
    quarry.drill(Key::Right, 10);
    quarry.drill(Key::Up, 20);
    quarry.hold(Key::Right);
    quarry.runUntil([&] { return pyxa.drillJump; });
    // She leaves the earth at 16.5 and drops to 10.5 one frame later, so the two checks can't be
    // swapped or spread out.
    EXPECT_EQ(pyxa.velX, 16.5);
    quarry.run();
    EXPECT_EQ(pyxa.velX, 10.5);
    // Works out at 1.2075, a slight fall on the first frame of the jump.
    EXPECT_EQ(pyxa.velY, 10.5 * 2 * 0.0575);

    quarry.runUntil([] { return !PlayerIsDrilling(); });
    // Landing throws her upward, and the hitstop is read on the same frame, before it can run
    // down.
    EXPECT_NEAR(pyxa.velY.value(), -12.8, 0.7);
    EXPECT_EQ(globals().hitstopFrames, 10);
    quarry.release(Key::Right);
    quarry.expectFree();
}

TEST(Drill, DivesBackInUnlessABarrierShuts) {
    for (const bool lidded : {false, true}) {
        Quarry quarry;
        // The barrier lies 12 above the earth's top at 400 and is widened to cover where she comes
        // down.
        if (lidded) quarry.put<oDrillBarrier>(200, 412).scaleX = 4;
        quarry.drill(Key::Right, 10);
        quarry.hold(Key::Up);
        quarry.runUntil([&] { return quarry.pyxa.drillJump; });
        quarry.release(Key::Up);
        quarry.runUntil([&] { return !quarry.pyxa.drillJump; });
        EXPECT_EQ(PlayerIsDrilling(), !lidded);
    }
}

TEST(Drill, GrindsWhatItMeetsAtHalfSpeed) {
    Quarry quarry;
    auto& enemy = quarry.put<PlainEnemy>(300, 32);
    // With no script, collision or gravity, the enemy hangs still inside the earth in her path.
    enemy.moveScript = {};
    enemy.ignoreCollision = true;
    setGravity(enemy, 0);
    quarry.hold(Key::Right);
    quarry.runUntil([&] { return enemy.HP < enemy.maxHP; }, 60);
    // Half the cruising speed of 7.
    EXPECT_EQ(quarry.pyxa.velX, 3.5);
}

TEST(Drill, ADoorSendsHerItsOwnWayAndAGateLocksBehindHer) {
    Field field;
    field.fill<oDrillZone>(-900, 400, -100, 0);
    // A rotation of 180 faces left, the way into the earth, which runs from -100 to -900.
    field.put("oDrillStart", -120, 32, 180);
    const Instance& gate = field.put("oDrillGate", -300, 64, 180);
    field.hold(Key::Left);
    field.runUntil(PlayerIsDrilling, 30);
    field.run(3);
    EXPECT_EQ(field.pyxa.drillDirX, -1);
    // Touching the gate takes her control away for 10 frames. The gate turns solid later, and by
    // then she must be on its far side.
    field.runUntil([&] { return overlaps(gate, field.pyxa); }, 60);
    EXPECT_EQ(field.pyxa.noControlFrames, 10);
    field.runUntil([&] { return bool(gate.solid); }, 60);
    EXPECT_LT(field.pyxa.x, gate.x);
}

TEST(Drill, AForcedAxisIgnoresHerKeys) {
    Quarry quarry;
    quarry.fill<oForceDrill>(64, 400, 1200, 0);
    quarry.hold(Key::Right);
    quarry.drill(Key::Down, 10);
    EXPECT_EQ(quarry.pyxa.drillDirX, 1);
    // Down would give 1; the forced zone holds her course upward, while her rightward course is
    // left as it was.
    EXPECT_EQ(quarry.pyxa.drillDirY, -1);
}

}  // namespace
}  // namespace qp
