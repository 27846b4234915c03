/*
 * Checks the rides, the board and the jet, from mounting to getting off. mountBoard and mountJet
 * place a start trigger where she is and run a few frames past the start, so that a test begins
 * with the ride under way. An end trigger finishes a ride, and expectControlBack then shows that
 * she can walk again. Speeds are compared frame by frame where their course matters.
 */
#include "combat/shots/jet_shots.h"
#include "gimmicks/field.h"
#include "gimmicks/vehicles/board.h"
#include "gimmicks/vehicles/icon.h"
#include "gimmicks/vehicles/jet.h"
#include "support/fight.h"

namespace qp {
namespace {

void mountBoard(Playground& world) {
    // The trigger is at the height of her middle, so she touches it without moving.
    world.put<trig_boardStart>(0, 30);
    world.runInto(PlayerGimmick_Board);
    world.run(5);
}

void mountJet(Playground& world) {
    world.put<trig_jetStart>(0, 600);
    // The jet starts in the air, so she is put right on its trigger instead of having to reach it.
    world.drop(0, 600);
    world.runInto(PlayerGimmick_Jet);
    world.run(5);
}

TEST(Board, AnIconHoldsTheGameBeforeTheRideAndMarksItsEnd) {
    Playground world;
    world.put<trig_boardStart>(0, 30);
    world.put<trig_boardEnd>(900, 30);
    const auto &start = world.put<oGimmickIcon>(0, 50), &end = world.put<oGimmickIcon>(900, 50);

    // With an icon at the start, the ride begins 75 frames later.
    EXPECT_EQ(world.runInto(PlayerGimmick_Board), 75);
    EXPECT_TRUE(start.active);
    world.run(10);
    EXPECT_EQ(world.pyxa.velX, 9);

    world.runOutOf(PlayerGimmick_Board);
    EXPECT_TRUE(end.activeEnd);
    // The end trigger takes the ride away but not its speed of 9.
    EXPECT_EQ(world.pyxa.velX, 9);
    world.expectControlBack();
}

TEST(Board, BrakingTurnsItRound) {
    Playground world;
    mountBoard(world);
    world.hold(Key::Left);
    // Braking keeps 0.8 of the speed each frame: 9, 7.2, 5.76, 4.61. Then the board swings round
    // and leaves at 12.15 the other way, faster than it came.
    expectCourse(world, world.pyxa.velX, {7.2, 5.76, 4.61});
    world.runUntil([&] { return world.pyxa.velX < 0; });
    expectAbout(world.pyxa.velX, -12.15);
}

TEST(Board, ABreakInTheAirHopsOnceAndCostsBothDashes) {
    Playground world;
    mountBoard(world);
    // The height leaves room for two breaks in one fall, and drop clears her speed, so what velY
    // shows comes from the break.
    world.drop(world.right(), 1200);
    world.tap(dashKey);
    expectAbout(world.pyxa.velY, -14.4, 0.7);
    EXPECT_EQ(world.pyxa.dashes, 0);
    world.runUntil([&] { return !world.pyxa.boardBreak; }, 30);

    // The dashes are given back so that a lack of them cannot be why the second break has no hop.
    // The break still happens, but without the upward 14.4.
    world.pyxa.dashes = 2;
    world.tap(dashKey);
    EXPECT_TRUE(world.pyxa.boardBreak);
    EXPECT_GT(world.pyxa.velY, -5);
}

TEST(Board, ItJumpsOntoARailGrindsPastTheEndTriggerAndRidesOn) {
    Playground world;
    mountBoard(world);
    world.lay(100, 160, 1500, 160);
    // The trigger hangs 30 above the rail, where her middle passes while she grinds. It must not
    // end the ride there.
    world.put<trig_boardEnd>(1200, 190);
    world.hold(jumpKey);
    world.runInto(PlayerGimmick_Grind);
    EXPECT_TRUE(PlayerIsBoarding());

    world.runOutOf(PlayerGimmick_Grind);
    EXPECT_GT(world.right(), 1500);
    // The grind takes the board's place as her gimmick, so the board has to be taken up again when
    // the rail ends.
    EXPECT_TRUE(inGimmick(world.pyxa, PlayerGimmick_Board));
}

TEST(Board, ASlopeTakenAtSpeedThrowsHerUp) {
    TestWorld world(R"(
        ..............................
        ..............................
        ..............................
        ..............................
        ..................../.........
        .................../#.........
        ..P.............../##.........
        ##############################)");
    oPlayer& pyxa = standing(world);
    // Stored momentum gives her the speed for the ramp, and the ride is started directly, without
    // a trigger.
    pyxa.momentumFrames = 60;
    pyxa.storedMomentum = 15;
    PlayerGimmick_BoardStart();
    world.runUntil([&] { return pyxa.boardRampJump; }, 90);
    EXPECT_LT(pyxa.velY, -12);
}

TEST(Board, AtSpeedItKnocksWhatItMeetsTheWayItRides) {
    for (const int way : {-1, 1}) {
        Playground world;
        world.put<trig_boardStart>(0, 30).boardDir = way;
        world.pyxa.momentumFrames = 60;
        world.pyxa.storedMomentum = 15 * way;
        world.runInto(PlayerGimmick_Board);
        // The enemy is put 300 ahead on the side she rides towards, at her own height, so the
        // board is sure to meet it. Both directions are tried because the knockback has to follow
        // the ride.
        const auto& target = punchbag(world.put<PlainEnemy>(way * 300, world.up()));
        world.runUntil([&] { return target.HP < target.maxHP; }, 60);
        EXPECT_EQ(sign(target.knockbackX), way) << way;
    }
}

TEST(Jet, SteersBoostsAndKeepsItsSpeedAtTheEnd) {
    Playground world;
    mountJet(world);
    EXPECT_FALSE(any<trig_jetStart>());
    world.tap(dashKey);
    EXPECT_EQ(world.pyxa.velX, 30);
    // The boost of 30 dies away in seven equal steps of about 4.29. Steering then starts from rest
    // at 1 and grows by a quarter each frame.
    expectCourse(world, world.pyxa.velX, {25.71, 21.43, 17.14, 12.86, 8.57, 4.29, 0});

    world.hold(Key::Right);
    expectCourse(world, world.pyxa.velX, {1, 1.25, 1.56});
    world.put<trig_jetEnd>(world.right() + 200, world.up());
    world.runOutOf(PlayerGimmick_Jet);
    // She leaves the jet with the 8 she had reached by steering.
    EXPECT_EQ(world.pyxa.velX, 8);
    world.expectControlBack();
}

// Off the jet high in the air she falls, as off any ride, instead of hanging where it left her. She had been on the
// ground just before it, as when she is launched from a deck.
TEST(Jet, LeftInTheAirSheFalls) {
    Playground world;
    mountJet(world);
    // mountJet drops her, which empties the jump buffer, so it has to be filled again here.
    world.pyxa.jumpBuffer = Player::maxBuffer;
    world.put<trig_jetEnd>(world.right(), world.up());
    world.runOutOf(PlayerGimmick_Jet);
    const Real leftAt = world.pyxa.y;
    world.run(60);
    EXPECT_GT(world.pyxa.y, leftAt + 300);
}

TEST(Jet, ShootsFasterWithMoreRez) {
    for (const auto& [rez, frames] : {std::pair{0, 15}, {50, 13}}) {
        Playground world;
        mountJet(world);
        world.pyxa.rezPercent = rez;
        world.pyxa.comboTimer = 200;
        world.hold(Key::Z);
        // The count starts at the first shot, so the result is the gap between two shots and not
        // the delay after the key goes down.
        world.runUntil(any<oJetShot>);
        EXPECT_EQ(world.runUntil([] { return countOf<oJetShot>() == 2; }), frames);
    }
}

TEST(Jet, SheCannotLeaveAFixedView) {
    Playground world;
    mountJet(world);
    camera().followLock = world.put<Zone>(0, 600);
    world.hold(Key::Left);
    world.hold(Key::Up);
    world.run(200);
    // The limits are half of a 1280 by 720 view: she may reach its left and upper edges but not
    // pass them.
    EXPECT_LE(camera().x - world.pyxa.x, 640);
    EXPECT_LE(camera().y - world.pyxa.y, 360);
}

}  // namespace
}  // namespace qp
