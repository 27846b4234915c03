/*
 * Checks how platforms move, carry her and come to rest. A test puts one in a Field, usually lets
 * her fall on with dropOnto(), and steps until a direction or flag changes. Places are compared
 * with xStart and yStart, often exactly, so that drift shows up. Those that get destroyed are held
 * by a Ref, which can be tested afterwards.
 */
#include "combat/strike.h"
#include "enemies/attacks/explosion.h"
#include "gimmicks/field.h"
#include "gimmicks/platforms/crystal.h"
#include "gimmicks/platforms/falling_platform.h"
#include "gimmicks/platforms/lava_platform.h"
#include "gimmicks/platforms/path_platform.h"
#include "gimmicks/platforms/shuttle.h"
#include "gimmicks/zones/conveyor.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

TEST(PathPlatform, SwingsOverItsRange) {
    struct Case {
        bool oneWay, halfOsc;
        Real oscFrames;
        int frames;
        double least, most;
    };
    // 189 frames are just over 2π * 30 = 188.5, one full swing, and 95 just over half of one. With
    // oscFrames at 0 the platform must stay where it is.
    for (const Case& c : {Case{false, false, 30, 189, -160, 160}, Case{true, false, 30, 189, 0, 160},
                          Case{false, true, 30, 95, 0, 160}, Case{false, false, 0, 10, 0, 0}}) {
        Field field;
        auto& platform = field.put<class_movingPlat>(0, 300);
        platform.oneWay = c.oneWay;
        platform.halfOsc = c.halfOsc;
        platform.oscFrames = c.oscFrames;
        // Both start far outside the swing, so the first frame replaces them.
        Real least = 999, most = -999;
        for (int frame = 0; frame < c.frames; ++frame) {
            field.run();
            least = min(least, platform.x - platform.xStart);
            most = max(most, platform.x - platform.xStart);
        }
        EXPECT_NEAR(least.value(), c.least, 0.5);
        EXPECT_NEAR(most.value(), c.most, 0.5);
    }
}

TEST(PathPlatform, WaitsForItsRiderAndTakesHerRoundWithoutDrift) {
    Field field;
    auto& platform = field.put<class_rectMovePlat>(0, 200);
    platform.playerActivated = true;
    field.run(10);
    EXPECT_EQ(platform.x, platform.xStart);

    field.dropOnto(platform);
    // The round goes right, up, left and down. Each wait ends at a corner, where the side just
    // finished must measure 160 px exactly or be back at the start.
    field.runUntil([&] { return platform.rectMoveDirY == -1; });
    EXPECT_EQ(platform.x, platform.xStart + 160);
    field.runUntil([&] { return platform.rectMoveDirX == -1; });
    EXPECT_EQ(platform.y, platform.yStart - 160);
    field.runUntil([&] { return platform.rectMoveDirX == 1; });
    EXPECT_EQ(platform.y, platform.yStart);
    field.run(20);
    EXPECT_NEAR((field.pyxa.x - platform.x).value(), 0, 12);
    EXPECT_TRUE(field.pyxa.onGround);
}

TEST(PathPlatform, AWheelTurnsHerWithItAndPushesHerOut) {
    Field field;
    auto& wheel = field.put<class_movingPlat>("oGearPlatWheel", 0, 200);
    field.run(30);
    field.dropOnto(wheel);
    field.run(10);
    EXPECT_LT(field.right(), -10);

    wheel.spinning = false;
    // Puts her inside the wheel with its turning off. A single step of the wheel alone must push
    // her out and leave it solid.
    field.pyxa.x = wheel.x + 80;
    field.pyxa.y = wheel.y;
    wheel.step();
    EXPECT_FALSE(overlaps(field.pyxa, wheel));
    EXPECT_TRUE(wheel.solid);
}

TEST(Shuttle, CarriesHerOutAndBackAndHaltsAtAMarker) {
    Field field;
    auto& shuttle = field.put<oMovingPlat>(0, 100);
    shuttle.active = false;
    shuttle.playerActivated = true;
    shuttle.setLeg(40);
    field.dropOnto(shuttle);
    field.runUntil([&] { return shuttle.horzSpeed < 0; });
    // A leg of 40 takes it 120 px out, which is 3 px a frame.
    EXPECT_EQ(shuttle.x, shuttle.xStart + 120);
    EXPECT_NEAR(field.right().value(), 120, 4);

    // Placed only now, because it lies where the shuttle set out. The shuttle halts with its
    // middle still 63 px away: 120 - 63 = 57, or 19 steps of 3 px.
    field.put<trig_platStop>(0, 100);
    field.run(100);
    EXPECT_EQ(shuttle.x, shuttle.xStart + 63);
    EXPECT_TRUE(field.pyxa.onGround);
}

TEST(Lift, HoldsItsRiderUntilItStops) {
    for (const bool reverse : {false, true}) {
        Field field;
        auto& lift = field.put<oElevator>(0, reverse ? 500 : 40);
        lift.reverse = reverse;
        field.put<trig_platStop>(0, reverse ? 40 : 500);
        field.run(30);
        // She lands 20 px off the middle and then pushes to the right, yet must end at 0: the lift
        // draws her to its middle and holds her there.
        field.dropOnto(lift, 20);
        field.hold(Key::Right);
        field.runUntil([&] { return lift.stopped; }, 40);
        field.release(Key::Right);
        EXPECT_EQ(field.right(), 0);
        EXPECT_NEAR(field.pyxa.box().bottom, lift.box().top - 1, 2);
        field.expectFree();
    }
}

TEST(Lift, SinksToTheFloorOnceSheIsOff) {
    Field field;
    auto& lift = field.put<oElevator>(200, 40);
    field.dropOnto(lift);
    field.run(15);
    // Makes sure that the lift was well up before she leaves, or finding it at the bottom would
    // prove nothing.
    ASSERT_LT(lift.y, lift.yStart - 200);
    field.pyxa.x = field.startX;
    field.pyxa.y = field.floorY - 30;
    field.run(60);
    EXPECT_NEAR(lift.y.value(), lift.yStart.value(), 20);
}

TEST(Lift, RunsSidewaysUpToAWallAndLetsHerOff) {
    Field field;
    auto& lift = field.put<oElevatorHorz>(0, 60);
    auto& wall = field.put<class_movingPlat>(403, 60);
    wall.moving = false;
    field.dropOnto(lift);
    field.run(40);
    // Box edges are the last pixels inside, so a difference of 1 means flush, with neither gap nor
    // overlap.
    EXPECT_EQ(lift.box().right + 1, wall.box().left);
    EXPECT_NEAR(field.right().value(), 300, 1);
    field.expectFree();
}

TEST(ShoveBlock, PushesHerAhead) {
    Field field;
    const auto& block = field.put<oDeflectPlat>(-60, 34);
    field.run(60);
    EXPECT_NEAR(field.pyxa.box().left, block.box().right + 1, 2);
    EXPECT_GT(field.right(), 90);
}

TEST(FallingPlatform, FallsAfterItsTrembleAndComesBackWhenItsPlaceIsClear) {
    Field field;
    auto& platform = field.put<oFallingPlat>(0, 40);
    field.dropOnto(platform);
    field.runUntil([&] { return platform.active; }, 2);
    // The tremble, counted from when the platform became active to its first move down.
    EXPECT_EQ(field.runUntil([&] { return platform.y > platform.yStart; }), 31);

    field.run(200);
    EXPECT_TRUE(platform.active) << "she is standing in its place";
    // Its place is only 40 px up, so she blocks it while standing on the floor below.
    field.pyxa.x += 200;
    field.run();
    EXPECT_EQ(platform.y, platform.yStart);
    EXPECT_FALSE(platform.active);
}

TEST(FallingPlatform, BouncesUntilItIsSlowAndThenExplodes) {
    Field field;
    const Ref<oFallingPlat> platform = field.put<oFallingPlat>(200, 200);
    platform->active = platform->bounces = platform->explodes = true;
    Real landingSpeed;
    // The condition also records the highest falling speed, frame by frame, until the bounce turns
    // it.
    field.runUntil([&] {
        atLeast(landingSpeed, platform->velY);
        return platform->velY < 0;
    });
    // The frame of the bounce adds 0.6 of fall before turning the speed, and that never shows in
    // landingSpeed. A recorded 10 would give -0.6 * 10.6 = -6.36.
    EXPECT_EQ(platform->velY, -0.6 * (landingSpeed + 0.6));
    field.runUntil([&] { return !platform; });
    EXPECT_TRUE(any<oExplosion>());
}

TEST(LavaPlatform, LiftsHerUnburntOnItsSpout) {
    Field field;
    auto& geyser = field.put<oLavaGeyser>(300, 0);
    field.run();
    // The geyser needs its first frame before the spout's top is read; the platform then starts 32
    // px above it.
    auto& platform = field.put<oLavaPlat>(300, field.floorY - geyser.spout->box().top + 32);
    field.run();
    // The spout does hurt, so her full HP at the end is owed to the platform.
    EXPECT_EQ(geyser.spout->attackDamage, 1);

    field.dropOnto(platform);
    const Real resting = field.height();
    field.run(100);
    EXPECT_GT(field.height(), resting + 64);
    EXPECT_EQ(field.pyxa.HP, field.pyxa.maxHP);
}

TEST(Crystal, RidesABeltWithHerAndBreaksAfterTenDamage) {
    Field field;
    field.fill<oConveyorBelt>(100, 32, 1100, 0);
    const Ref<oPlatCrystal> crystal = field.put<oPlatCrystal>(200, 70);
    field.run(20);
    field.dropOnto(*crystal, 20);
    const Real was = crystal->x;
    field.run(20);
    // 100 px in 20 frames: the belt moves it 5 px a frame.
    EXPECT_EQ(crystal->x, was + 100);
    EXPECT_NEAR((field.pyxa.x - crystal->x).value(), 0, 32);

    // Makes the blow count for exactly 10, and puts the old setting back at the end of the test.
    const ScopedValue exact(field.pyxa.setDamage, true);
    BorrowedAttack(field.pyxa, *crystal).strikeAfresh(sHitMaskSmall, {.damage = 10});
    field.runUntil([&] { return !crystal; }, 90);
}

}  // namespace
}  // namespace qp
