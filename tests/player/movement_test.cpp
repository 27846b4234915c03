/*
 * Checks how she runs, jumps, follows slopes, collides, clings to walls, is blown by wind and
 * flies. Tests draw a small map of 32 px tiles, place her with standing(), and then hold keys and
 * compare speeds frame by frame, or call a single collision routine directly to see its effect
 * without the rest of a frame. Positive y points down, so a rise is a negative speed and a smaller
 * y. Many expected numbers are the starting speed multiplied by a fixed factor per frame, so
 * changing one factor shifts a whole row.
 */
#include "art/pyxa/poses.h"
#include "gimmicks/platforms/slick.h"
#include "gimmicks/zones/wind.h"
#include "player/course.h"

namespace qp {
namespace {

// The speed is signed, negative to the left. The tests hold a direction key right after this,
// while the 12 frames still last.
void giveMomentum(oPlayer& pyxa, Real speed) {
    pyxa.storedMomentum = speed;
    pyxa.momentumFrames = 12;
}

TEST(Running, ReachesAWalkAndBrakesToAStop) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    const Real start = pyxa.x;

    world.hold(Key::Right);
    // Starts at 0.5, gains 0.7 a frame and is capped at 7.
    expectCourse(world, pyxa.velX, {0.5, 1.2, 1.9, 2.6, 3.3, 4, 4.7, 5.4, 6.1, 6.8, 7, 7});
    // The speeds add up to 50.5 but she covers 55 px, because 0.5 moves her 1 and 1.2 moves her 2.
    EXPECT_EQ(pyxa.x - start, 1 + 2 + 2 + 3 + 4 + 4 + 5 + 6 + 7 + 7 + 7 + 7) << "each step is rounded up";
    world.run(60);
    EXPECT_EQ(pyxa.velX, 7);

    world.release(Key::Right);
    // Each frame keeps 0.775 of the speed: 7 becomes 5.425, then 4.204. After 1.175 the next would
    // be 0.911, which is cut to a full stop.
    expectCourse(world, pyxa.velX, {5.425, 4.204, 3.258, 2.525, 1.957, 1.517, 1.175, 0});
}

TEST(Running, StoredMomentumComesBackAtOnceAndSettlesAtARun) {
    for (auto [key, way] : {std::pair{Key::Right, 1.0}, {Key::Left, -1.0}}) {
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        giveMomentum(pyxa, 16 * way);
        world.hold(key);
        // A tenth is lost per frame, 16 to 14.4, but the next step would give 12.96 and is held at
        // the running speed of 13.
        expectCourse(world, pyxa.velX, {14.4 * way, 13 * way, 13 * way});
        world.run(40);
        EXPECT_EQ(pyxa.velX, 13 * way);
    }
}

TEST(Running, ASkidTurnsHerRoundWithoutLosingTheRun) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    giveMomentum(pyxa, 13);
    world.hold(Key::Right);
    world.run(3);

    world.release(Key::Right);
    world.hold(Key::Left);
    // She still slides right, losing a tenth a frame from 13, although she already faces left.
    // When the skid ends she must have at least the full 13 the other way.
    expectCourse(world, pyxa.velX, {11.7, 10.53, 9.477});
    EXPECT_EQ(pyxa.facingDir, -1);
    EXPECT_EQ(pyxa.sprite, player_anim_skid);
    world.runUntil([&] { return !pyxa.momentumSkid; }, 40);
    EXPECT_LE(pyxa.velX, -13);
}

TEST(Running, ReversedInputIsIgnoredForTenFramesOfAFastJump) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    giveMomentum(pyxa, 13);
    world.hold(Key::Right);
    world.hold(jumpKey);
    world.run(3);

    world.release(Key::Right);
    world.hold(Key::Left);
    world.run(10);
    EXPECT_EQ(pyxa.velX, 13);
    // The eleventh frame is the first on which left has an effect: 13 * 0.825 - 0.75 = 9.975.
    expectCourse(world, pyxa.velX, {13 * 0.825 - 0.75});
}

TEST(Jumping, HeldRisesLongerThanTapped) {
    struct Case {
        bool held;
        std::initializer_list<double> speeds;
        int lastFrame;
    };
    // Both start at 24.84. Held, a frame keeps 0.84 of the speed, giving 20.87 and 17.53; let go,
    // it keeps 0.69, giving 17.14 and 11.83.
    for (const Case& jump :
         {Case{true, {20.87, 17.53, 14.72, 12.37}, 34}, Case{false, {17.14, 11.83, 8.16, 5.63}, 17}}) {
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        const Real floor = pyxa.y;
        world.hold(jumpKey);
        expectCourse(world, pyxa.jumpSpeed, {24.84});
        if (!jump.held) world.release(jumpKey);
        expectCourse(world, pyxa.jumpSpeed, jump.speeds);
        Real top = floor;
        const int rest = world.runUntil([&] {
            // The smallest y is the highest point.
            top = min(top, pyxa.y);
            return !pyxa.isJumping;
        });
        // The 4 are the frames of the speeds above, so the count starts after the frame of the
        // press itself.
        EXPECT_EQ(4 + rest, jump.lastFrame);
        if (jump.held) EXPECT_NEAR((floor - top).value(), 146, 2);

        world.runUntil([&] { return pyxa.jumps == 1; }, 60);
        EXPECT_EQ(pyxa.y, floor);
    }
}

TEST(Jumping, APressJustBeforeLandingIsKept) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    // Takes away her jump, so the press in the air cannot be used at once and has to wait for the
    // landing.
    liftHigh(world);
    world.runUntil([&] { return pyxa.closeToGround; });
    world.tap(jumpKey);
    EXPECT_FALSE(pyxa.isJumping);
    world.runUntil([&] { return pyxa.isJumping; }, 6);
}

// The lower floor is eight tiles, or 256 px, below the ledge, so she is still in the air when the
// late press comes.
constexpr std::string_view ledge = R"(
    ....................
    ....................
    ..P.................
    #####...............
    .
    .
    .
    .
    .
    .
    .
    ####################)";

TEST(Jumping, OffALedgeSheHangsAndKeepsHerJumpForTenFrames) {
    for (auto [wait, jumps] : {std::pair{8, true}, {9, false}}) {
        TestWorld world(ledge);
        oPlayer& pyxa = standing(world);
        world.hold(Key::Right);
        world.runUntil([&] { return pyxa.jumpBuffer < 10; });
        const Real height = pyxa.y;
        world.run(6);
        EXPECT_EQ(pyxa.y, height);
        // Seven frames in the air have gone by: the one that ended the wait above and the six just
        // run. The tap then falls on frame 9, which still jumps, or on frame 10, which does not.
        world.run(wait - 7);
        world.tap(jumpKey);
        EXPECT_EQ(pyxa.isJumping, jumps) << "on frame " << wait + 1 << " in the air";
    }
}

TEST(Slopes, AreReadAndFollowedBothWays) {
    TestWorld world(R"(
        ..............................
        ..............................
        ........../##\................
        ........./####\...............
        ......../######\..............
        .P...../########\.............
        ##############################)");
    oPlayer& pyxa = standing(world);
    const Real floor = pyxa.y;
    world.hold(Key::Right);

    world.runUntil([&] { return pyxa.x > 9 * 32; });
    EXPECT_NEAR(pyxa.slopeAngle.value(), 45, 8);
    const Real before = pyxa.x;
    world.run();
    // Her speed runs along the slope, so at 45 degrees a walk of 7 moves her about 4.95 px
    // sideways.
    EXPECT_EQ(pyxa.x - before, 7 * cosDeg(pyxa.slopeAngle));

    world.runUntil([&] { return pyxa.x > 12 * 32; });
    EXPECT_EQ(pyxa.slopeAngle, 0);
    // The hilltop is the top edge of row 2, at y 64. The bottom of her box is the last pixel above
    // it.
    EXPECT_EQ(pyxa.box().bottom, 2 * 32 - 1);

    world.runUntil([&] { return pyxa.x > 15 * 32; });
    EXPECT_NEAR(pyxa.slopeAngle.value(), -45, 8);
    EXPECT_TRUE(pyxa.onGround);
    world.runUntil([&] { return pyxa.x > 22 * 32; });
    EXPECT_NEAR(pyxa.y.value(), floor.value(), 0.5);
    EXPECT_GT(pyxa.velX, 7) << "the way down gives speed";
}

// A solid 32 px square.
struct Block : class_slick {
    Block() { shapeAsZone(*this); }
    // With slickOverride set she can cling to the block. A test that wants a slick one has to
    // clear it after spawning.
    void create() override { solid = slickOverride = true; }
};

TEST(CollisionMove, ClimbsAStepButStopsAtALedge) {
    struct Case {
        Real height, moved, risen, velX;
    };
    for (const Case& step : {Case{16, 6, 16, 6}, Case{27, 6, 27, 6}, Case{40, 3, 0, 3}}) {
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        const Real x = pyxa.x, y = pyxa.y;
        // Puts the block's left edge 4 px past the right edge of her box, which leaves 3 free
        // pixels, and its top the given height above the ground. At 16 and 27 she is lifted onto
        // it and keeps her speed; at 40 she stops after those 3 pixels, and velX is cut to the
        // distance moved.
        spawn<Block>(pyxa.box().right + 4 + 16, pyxa.box().bottom + 1 - step.height + 16);
        pyxa.velX = 6;
        pyxa.velY = 0;
        PlayerCollisionMove(pyxa);
        EXPECT_EQ(pyxa.x - x, step.moved) << step.height.value();
        EXPECT_EQ(y - pyxa.y, step.risen);
        EXPECT_EQ(pyxa.velX, step.velX);
    }
}

TEST(CollisionMove, GoesByWholePixelsUpToThirty) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    // Fractions round away from zero, 0.3 to 1 and -1.5 to -2, and 45 is cut to 30.
    for (auto [speed, step] : {std::pair{0.3, 1}, {-1.5, -2}, {45.0, 30}}) {
        const Real x = pyxa.x;
        pyxa.velX = speed;
        PlayerCollisionMove(pyxa);
        EXPECT_EQ(pyxa.x - x, step);
    }
}

TEST(Terrain, ABoxPartlyOffTheMapStillFindsTiles) {
    TestWorld world(R"(
        ....
        ....
        P..#
        ####)");
    const oPlayer& pyxa = standing(world);
    // The map is 128 px wide and high. Her centre is beyond its edge in these two checks, but her
    // box still reaches back over the last column or row. At 12 px past the right edge it no
    // longer does.
    EXPECT_TRUE(CollisionCheck(pyxa, 4 * 32 + 6, 2 * 32));
    EXPECT_TRUE(CollisionCheck(pyxa, 2 * 32, 4 * 32 + 20));
    EXPECT_FALSE(CollisionCheck(pyxa, 4 * 32 + 12, 2 * 32));
}

TEST(Sensors, PushHerOutOfAFloorOnlyWhenItsCornersAreIn) {
    for (auto [sunk, left] : {std::pair{5, 5}, {10, 2}, {40, 40}}) {
        // A second row makes the ground 64 px thick, so that 40 px down she is still inside it.
        // That deep she is left alone, and 5 px are too little to be corrected; of 10 px, 2
        // remain.
        TestWorld world(plain() + '\n' + std::string(120, '#'));
        oPlayer& pyxa = standing(world);
        const Real floor = pyxa.y;
        pyxa.y += sunk;
        PlayerAdjustColSensors(pyxa);
        EXPECT_EQ(pyxa.y - floor, left);
    }
}

TEST(Crouching, ALowGapShootsHerThroughOrBackOut) {
    for (auto [gap, side] : {std::pair{"..P.................", 1}, {"..P......#..........", -1}}) {
        // Spaces separate the rows here. The block hangs over columns 5 to 9 and leaves a gap one
        // tile high; in the second map a wall closes its far end, so she has to come out where she
        // went in.
        TestWorld world(fmt::format(". .....#####.......... {} ####################", gap));
        oPlayer& pyxa = standing(world);
        pyxa.x = 5 * 32 - 40;
        world.hold(Key::Down);
        world.run(2);
        pyxa.velX = 12;
        world.runUntil([&] { return pyxa.inCranny; }, 10);
        // Letting go under the block asks her to stand where there is no room, and that is what
        // sets her moving.
        world.release(Key::Down);
        world.runUntil([&] { return pyxa.velX == 0; }, 90);
        EXPECT_EQ(sign(pyxa.x - 7 * 32), side);
        EXPECT_FALSE(CollisionCheck(pyxa, pyxa.x, pyxa.y));
    }
}

// A corridor two tiles high leaves her 4 px over her head.
TEST(Running, ALowCeilingIsNoWallButAWallIs) {
    constexpr std::string_view corridor = R"(
        ..............................
        ..........##########..........
        ..............................
        ..............P...............
        ##############################)";
    constexpr std::string_view wall = R"(
        ..............................
        ..............................
        ....................#.........
        ..............P.....#.........
        ##############################)";
    for (auto [terrain, key, passes] :
         {std::tuple{corridor, Key::Right, true}, {corridor, Key::Left, true}, {wall, Key::Right, false}}) {
        TestWorld world(terrain);
        oPlayer& pyxa = standing(world);
        // Starts her exactly on the bound that is checked below, so walking the right way passes
        // that check only by crossing to the far bound, 640 px away.
        pyxa.x = key == Key::Right ? 5 * 32 : 25 * 32;
        world.hold(key);
        world.run(120);
        EXPECT_EQ(pyxa.x < 5 * 32 || pyxa.x > 25 * 32, passes) << toText(pyxa.x);
        EXPECT_EQ(pyxa.velX == 0, !passes) << "at a wall she stands, and does not run on the spot";
    }
}

// Two walls twenty tiles high.
std::string shaft() {
    std::string terrain;
    for (int row = 0; row < 20; ++row) terrain += "#..............#\n";
    return terrain + "#......P.......#\n################";
}

// Places her 16 px from the face of the chosen wall, lifts her and holds the key toward it until
// she clings. The key is still held on return, so a test that wants a cling without input must
// release it.
oPlayer& clingTo(TestWorld& world, Key toward) {
    oPlayer& pyxa = standing(world);
    pyxa.x = toward == Key::Right ? 15 * 32 - 16 : 32 + 16;
    liftHigh(world);
    world.hold(toward);
    world.runUntil([&] { return pyxa.state == PLAYER_STATE_CLING; }, 10);
    return pyxa;
}

TEST(Walls, PressingIntoOneRunsUpItOnEitherSide) {
    for (Key toward : {Key::Right, Key::Left}) {
        TestWorld world(shaft());
        oPlayer& pyxa = clingTo(world, toward);
        // Each of the first four frames keeps 0.85 of the speed, from 12.25 to 10.41 and then
        // 8.85; the fifth keeps 0.925, so the run fades more slowly from there.
        expectCourse(world, pyxa.velY, {-12.25 * 0.85, -8.851, -7.523, -6.395, -6.395 * 0.925});
        EXPECT_TRUE(pyxa.wallRun);
        world.runUntil([&] { return !pyxa.wallRun; }, 60);
        EXPECT_EQ(pyxa.state, PLAYER_STATE_CLING);
        EXPECT_EQ(pyxa.clingTimer, 29);
    }
}

TEST(Walls, AnUntouchedClingSlidesDownUntilTheGroundIsNear) {
    TestWorld world(shaft());
    oPlayer& pyxa = clingTo(world, Key::Right);
    world.release(Key::Right);
    world.run(59);
    EXPECT_EQ(pyxa.velY, 2.5);
    world.runUntil([&] { return pyxa.state == PLAYER_STATE_FREE; }, 60);
    EXPECT_TRUE(pyxa.closeToGround);
}

TEST(Walls, AJumpOffOneIsFreeAgainOnItsSixthFrame) {
    TestWorld world(shaft());
    oPlayer& pyxa = clingTo(world, Key::Right);
    world.release(Key::Right);
    world.run(20);
    world.tap(jumpKey);
    // She leaves the right wall, so the push is to the left.
    EXPECT_EQ(pyxa.addlX, -19.2);
    EXPECT_EQ(pyxa.velY, -16);

    EXPECT_EQ(world.runUntil([&] { return pyxa.state == PLAYER_STATE_FREE; }), 6);
    EXPECT_NEAR(pyxa.velX.value(), -13, 0.1);
    EXPECT_EQ(pyxa.jumps, 0);
}

TEST(Walls, AJumpOutOfAWallRunVaultsIfTheTopIsNear) {
    struct Case {
        Real wallAbove, push, velY;  // above her feet
    };
    for (const Case& jump :
         {Case{200, -22.08, -20.8}, Case{90, 27.6, -21.84}, Case{64, 24, -16.8}, Case{50, 20.4, -10.08}}) {
        TestWorld world(shaft());
        oPlayer& pyxa = clingTo(world, Key::Right);
        world.run();
        // The shaft's walls end at y 0 and her feet are 30 px below her y, so this leaves exactly
        // the wanted height of wall above them. With 200 left she is thrown off the wall; with 90
        // or less the push turns toward it and carries her over the top.
        pyxa.y = jump.wallAbove - 30;
        world.tap(jumpKey);
        EXPECT_EQ(pyxa.state, PLAYER_STATE_WALLJUMP);
        EXPECT_EQ(pyxa.velY, jump.velY) << jump.wallAbove.value();
        // A vault starts against the wall, which takes a quarter of the push.
        EXPECT_EQ(pyxa.addlX, jump.push * (jump.push > 0 ? 0.75 : 1));
    }
}

TEST(Walls, ARampLeadsStraightUpOne) {
    TestWorld world(rampToWall);
    oPlayer& pyxa = standing(world);
    world.hold(Key::Right);
    world.runUntil([&] { return pyxa.wallRun; }, 90);
    EXPECT_TRUE(pyxa.wallRunGround);
    const Real foot = pyxa.y;
    world.run(10);
    // More than two tiles in ten frames, which shows that the ramp's speed goes into the climb.
    EXPECT_LT(pyxa.y, foot - 64);
}

TEST(Walls, ASlickOneGivesNoHold) {
    for (bool grips : {false, true}) {
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        Block& wall = spawn<Block>(pyxa.x + 32, pyxa.y);
        wall.scaleY = 40;
        // Overrides what create() set. The block is stretched to 1280 px, so it still stands
        // beside her after the lift of 320.
        wall.slickOverride = grips;
        liftHigh(world);
        world.hold(Key::Right);
        world.run(10);
        EXPECT_EQ(pyxa.state == PLAYER_STATE_CLING, grips);
    }
}

TEST(CollisionMove, NoMashingOfKeysGetsHerStuckOrOut) {
    constexpr std::array keys{Key::Left, Key::Right, Key::Up, Key::Down, jumpKey, dashKey};
    TestWorld world(R"(
        ##############################
        ##############################
        ##..........................##
        ##..........................##
        ##....####........../\......##
        ##..........#......####.....##
        ##..........#...............##
        ##\.........#............../##
        ###\....P......../#\..###./###
        ####\.........../###\..../####
        ##############################
        ##############################)");
    const oPlayer& pyxa = standing(world);
    // A fixed seed gives the same keys on every run, so a failure can be repeated from the frame
    // it reports.
    Random dice(7);
    int framesInside = 0;
    for (int frame = 0; frame < 30000; ++frame) {
        const Key key = keys[dice.next() % keys.size()];
        if (dice.next() % 2 == 0) global<Input>().keyboard.set(key, dice.next() % 2 == 0);
        world.run();
        // Looks at a point near her feet and counts frames in a row. Being inside for up to four
        // frames is accepted, since the collision code may need a moment to push her out; a fifth
        // fails at once.
        framesInside = CollisionCheck(Probe::point(pyxa.x, pyxa.y + 15)) ? framesInside + 1 : 0;
        ASSERT_LT(framesInside, 5) << "at " << toText(pyxa.x) << ", " << toText(pyxa.y) << " on frame " << frame;
    }
}

TEST(Wind, PushesDrivesAndSlowsAFall) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    oWind& wind = everywhere<oWind>();

    // Of these 3 frames two pass without a push, and the wind takes hold on the third.
    pyxa.windIgnoreFrames = 3;
    expectCourse(world, pyxa.addlX, {0, 0, -8, -8});

    // The sideways strength is removed first so that velX shows the driving speed by itself.
    wind.strengthX = 0;
    wind.absVelX = 10;
    expectCourse(world, pyxa.velX, {10, 10});
    world.hold(Key::Left);
    world.run();
    EXPECT_FALSE(pyxa.forceRun);

    wind.terminalVel = 4;
    liftHigh(world);
    world.run(30);
    // The fall is capped at 4, and one frame's gravity of 0.67 comes on top.
    EXPECT_EQ(pyxa.velY, 4 + 0.67);
}

TEST(Flight, SpeedsUpToARunAndEndsWithAJump) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.form = PLAYER_FORM_HYPER;
    pyxa.nodes = 100;
    liftHigh(world);
    // liftHigh() has used up her jump, so in the hyper form this press starts flight instead.
    world.tap(jumpKey);
    ASSERT_TRUE(pyxa.hyperFlight);

    world.hold(Key::Right);
    // Speed grows by a fifth each frame from 1, up to the running speed of 13.
    expectCourse(world, pyxa.velX, {1, 1.2, 1.44});
    EXPECT_EQ(3 + world.runUntil([&] { return pyxa.velX == 13; }), 15);
    world.release(Key::Right);
    EXPECT_EQ(world.runUntil([&] { return pyxa.velX == 0; }), 16);

    world.tap(jumpKey);
    EXPECT_FALSE(pyxa.hyperFlight);
    // Gravity is back, so she falls as usual after flight.
    EXPECT_EQ(pyxa.grav, 0.67);
}

}  // namespace
}  // namespace qp
