/*
 * Checks grinding on rails, and the one-way platform, by playing short scenes in a Playground. A
 * test lays its pieces, brings her onto them, often through landOnRail, and then waits for a state
 * with runInto, runOutOf or runUntil before it looks at her. Places are measured rightwards from
 * where she began and upwards from the floor, but speeds keep the game's own sign, so a negative
 * velY means she is rising.
 */
#include <cmath>

#include "combat/attack.h"
#include "combat/moves.h"
#include "gimmicks/field.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/rails/booster.h"

namespace qp {
namespace {

// She is let go 60 above the rail and falls onto it. The two frames after the grind begins let it
// settle before a test presses a key.
void landOnRail(Playground& world, Real right, Real up) {
    world.drop(right, up + 60);
    world.runInto(PlayerGimmick_Grind);
    world.run(2);
}

TEST(Rails, SheRidesEveryBendOfALineAndHangsOffItsEnd) {
    Playground world;
    // The line has level, falling and rising stretches, the steepest dropping 256 over 256. A bend
    // that lost her would end the grind before 1900.
    const Real corners[][2] = {{0, 700}, {256, 700}, {768, 444}, {1024, 444}, {1280, 508}, {1536, 252}, {1900, 252}};
    for (std::size_t i = 1; i < std::size(corners); ++i) {
        world.lay(corners[i - 1][0], corners[i - 1][1], corners[i][0], corners[i][1]);
    }
    landOnRail(world, 32, 700);

    world.runOutOf(PlayerGimmick_Grind);
    EXPECT_GT(world.right(), 1900);
    // Off a level end she keeps 0.7 of the grind speed of 18, which is 12.6, and hangs without
    // gravity for a moment.
    expectAbout(world.pyxa.velX, 0.7 * 18);
    EXPECT_EQ(world.pyxa.grav, 0);
    EXPECT_EQ(world.pyxa.gravTimer, 7);
    world.expectControlBack();
}

TEST(Rails, ARisingEndThrowsHerUp) {
    Playground world;
    world.lay(0, 200, 400, 200);
    world.lay(400, 200, 656, 328);
    landOnRail(world, 32, 200);
    // The dash comes at 330, still on the level rail, so that she is boosted when she reaches the
    // slope at 400.
    world.runUntil([&] { return world.right() > 330; });
    world.tap(dashKey);

    world.runOutOf(PlayerGimmick_Grind);
    EXPECT_GT(world.right(), 640);
    // The last rail rises 128 over 256, so its sine is 1/√5 and its cosine twice that. The wide
    // tolerance on velY leaves room for a frame of gravity.
    const double speed = world.pyxa.grindSpeed.value(), sine = 1 / std::sqrt(5);
    expectAbout(world.pyxa.velX, 0.7 * speed * 2 * sine);
    expectAbout(world.pyxa.velY, -1.3 * speed * sine, 0.7);
    expectAbout(world.pyxa.addlY, -0.65 * speed * sine);
}

TEST(Rails, ABoostNeedsBothDashesAndRunsDown) {
    Playground world;
    world.lay(0, 200, 3000, 200);
    landOnRail(world, 32, 200);

    // One dash in hand is too few: the tap must leave the boost at 0. With two, the same tap
    // spends both.
    world.pyxa.dashes = 1;
    world.tap(dashKey);
    EXPECT_EQ(world.pyxa.grindBoostSpeed, 0);

    world.pyxa.dashes = 2;
    world.run();
    world.tap(dashKey);
    EXPECT_EQ(world.pyxa.dashes, 0);
    expectCourse(world, world.pyxa.grindBoostSpeed, {7, 5, 4, 3, 2, 1, 0});
    // Once the boost has run down to 0, what remains is the plain grind speed.
    EXPECT_EQ(world.pyxa.velX, 18);
}

TEST(Rails, AJumpIsAHopUnlessThereIsARailAboveAndOnlyADropRailLetsHerThrough) {
    struct Case {
        bool railAbove, dropRail, holdsDown;
        double velY;
    };
    // A plain jump gives 21.6, which is 0.6 of the full 36 she gets with a rail overhead. Holding
    // Down changes nothing on an ordinary rail, but on a drop rail she starts downwards at 2
    // instead of jumping.
    for (const Case& c : {Case{false, false, false, -21.6},
                          {true, false, false, -36},
                          {false, false, true, -21.6},
                          {false, true, true, 2}}) {
        Playground world;
        world.lay(0, 200, 2000, 200).dropRail = c.dropRail;
        if (c.railAbove) world.lay(0, 400, 2000, 400);
        landOnRail(world, 32, 200);
        if (c.holdsDown) world.hold(Key::Down);
        world.tap(jumpKey);

        EXPECT_EQ(world.pyxa.state, PLAYER_STATE_FREE);
        expectAbout(world.pyxa.velY, c.velY, 0.7);
        // Forty frames are enough to show the outcome: below 200 she has gone through the rail,
        // otherwise it has held her.
        world.run(40);
        EXPECT_EQ(world.up() < 200, c.dropRail);
    }
}

TEST(Rails, SheJumpsUpThroughASlopingRailAndLandsOnIt) {
    Playground world;
    // The rail falls from 200 to 0 across 800, so above her starting place it is 100 high. Being
    // over 100 when the grind starts shows that she came up through it.
    world.lay(-400, 200, 400, 0).solid = true;
    world.hold(jumpKey);
    world.runInto(PlayerGimmick_Grind);
    EXPECT_GT(world.up(), 100);
}

TEST(Rails, AMeteorSpinGrindsAtItsOwnSpeedAndSpinsOnOffTheEnd) {
    Playground world;
    Player& pyxa = world.pyxa;
    world.lay(-100, 300, 600, 300);
    world.drop(0, 420);
    startMove(pyxa, SPATK_MeteorSpin);
    world.runInto(PlayerGimmick_Grind);
    world.run(2);
    // The spin grinds at 23, where an ordinary grind goes at 18.
    EXPECT_EQ(pyxa.grindSpeed, 23);

    world.runOutOf(PlayerGimmick_Grind);
    EXPECT_GT(world.right(), 590);
    EXPECT_TRUE(PlayerIsMeteorSpinning());
}

TEST(Rails, ARingRenewsABoostAndCarriesItOverAGapButLeavesAPlainGrindAlone) {
    Playground world;
    Player& pyxa = world.pyxa;
    world.lay(-100, 300, 600, 300);
    world.put<oBoostRing>(200, 330, 90);
    world.put<oBoostRing>(720, 330);
    world.drop(0, 340);
    world.hold(Key::Right);
    // The first ring, at 200, is behind her by now. She has not boosted yet, so it must not have
    // thrown her off the rail.
    world.runUntil([&] { return world.right() > 450; });
    EXPECT_TRUE(PlayerIsGrinding());

    world.tap(dashKey);
    // The rail ends at 600 and the second ring floats at 720, over the gap. More than twice the
    // usual boost frames can only be left if the ring added to them.
    world.runUntil([&] { return world.right() >= 720; }, 30);
    EXPECT_GT(pyxa.grindBoostFrames, 2 * pyxa.grindMaxBoostFrames);
}

TEST(Rails, AFallingRailGivesWayAndComesBack) {
    Playground world;
    auto& rail = world.lay<oFallingRail>(0, 400, 1000, 400);
    world.drop(32, 460);
    world.runUntil([&] { return rail.active; });
    // The rail holds for 15 frames after it is set off. Then it lets go of her, and by the next
    // frame she is falling.
    EXPECT_EQ(world.runUntil([&] { return !rail.solid; }), 15);
    world.run();
    EXPECT_EQ(world.pyxa.state, PLAYER_STATE_FREE);
    EXPECT_GT(world.pyxa.velY, 0);

    // When the rail has finished it must be back at its starting height, ready for another
    // landing.
    world.runUntil([&] { return !rail.active; });
    EXPECT_EQ(rail.y, rail.yStart);
}

TEST(Rails, ABoosterTurnsAGrindRoundAndSetsAWalkRunning) {
    Playground world;
    world.lay(0, 300, 1000, 300);
    // The negative scaleX makes the booster face left, so it turns her from 18 to -18.
    world.put<oRailBooster>(500, 300).scaleX = -1;
    landOnRail(world, 32, 300);
    world.runUntil([&] { return world.pyxa.velX == -18; });
    world.expectControlBack();

    // expectControlBack has destroyed the rail and put her on the floor, so this booster meets her
    // walking.
    world.put<oRailBooster>(world.right() + 400, 0);
    world.hold(Key::Right);
    world.runUntil([&] { return world.pyxa.velX == 15; });
    EXPECT_EQ(world.pyxa.storedMomentum, 15);
}

TEST(OneWayPlatform, SheJumpsOntoItFromBelowAndHoldsDownToFallThrough) {
    Playground world;
    world.put<oJumpThru>(0, 96);
    world.hold(jumpKey);
    world.run(70);
    world.release(jumpKey);
    // The platform is at 96 and her middle is 30 above what she stands on, hence 126 here and 30
    // once she is back on the floor.
    expectAbout(world.up(), 126, 1);

    world.hold(Key::Down);
    EXPECT_EQ(world.runUntil([&] { return !world.pyxa.onGround; }), 6);  // the press itself takes off 5
    world.run(40);
    expectAbout(world.up(), 30, 1);
}

TEST(OneWayPlatform, DownAndJumpDropThroughAtOnceWithoutAJump) {
    for (bool fallThru : {true, false}) {
        Playground world;
        world.put<oJumpThru>(0, 96).fallThru = fallThru;
        world.hold(jumpKey);
        world.run(70);
        world.release(jumpKey);
        world.run();

        world.hold(Key::Down);
        world.tap(jumpKey);
        // With fallThru off, Down and jump together are just a jump. With it on, the jump is
        // swallowed, and she has already sunk more than 4 and has no control for 4 frames.
        EXPECT_EQ(world.pyxa.isJumping, !fallThru);
        EXPECT_EQ(world.pyxa.velY < 0, !fallThru);
        if (fallThru) {
            EXPECT_LT(world.up(), 126 - 4);
            EXPECT_EQ(world.pyxa.noControlFrames, 4);
        }
    }
}

}  // namespace
}  // namespace qp
