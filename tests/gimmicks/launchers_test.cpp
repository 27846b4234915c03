/*
 * Checks that the things which throw her do so at the right speed, for the right number of frames,
 * and then give control back. A test builds its own Playground, puts a launcher in it and brings
 * her there with drop() or the keys. runInto() and runOutOf() step the world to the start and end
 * of a gimmick, and the frames they return are often the value under test. Negative Y speeds go
 * up. Tests that end in expectControlBack() need her to reach the floor, so nothing may catch her
 * on the way down.
 */
#include "art/enemies/explosions.h"
#include "enemies/attacks/explosion.h"
#include "gimmicks/bumpers/bumper.h"
#include "gimmicks/field.h"
#include "gimmicks/hyper.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/launchers/bubble.h"
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/launchers/giga_spring.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/launchers/perch.h"
#include "gimmicks/launchers/rail_cannon.h"
#include "gimmicks/launchers/ramp.h"
#include "gimmicks/launchers/spring.h"
#include "gimmicks/launchers/sticky_pad.h"
#include "gimmicks/vehicles/board.h"
#include "stage/wiring/wire.h"
#include "support/fight.h"

namespace qp {
namespace {

// Serves cannons fired by hand and those that fire by themselves, as both begin with
// PlayerGimmick_Cannon. It returns as soon as she is caught, so the caller can still set flags or
// steer before the shot.
template <class Cannon>
Cannon& climbInto(Playground& world, Real angle = 0) {
    Cannon& cannon = world.put<Cannon>(0, 600, angle);
    cannon.cooldown = 0;
    world.drop(0, 600);
    world.runInto(PlayerGimmick_Cannon);
    return cannon;
}

// Pointing up, with her falling onto it hard.
oSpringBig& fallOntoGigaSpring(Playground& world) {
    auto& head = world.put<oSpringBig>(0, 7, 90);
    world.drop(0, 300);
    world.run();
    world.hold(Key::Down);
    world.runUntil([&] { return world.up() < 200; });
    // Down has to be held while dash is tapped, which turns the fall into a dive. Without it she
    // would only drop onto the head, and a plain drop is not fired back.
    world.tap(dashKey);
    world.release(Key::Down);
    world.runInto(PlayerGimmick_GigaSpring);
    return head;
}

// Three pads in an L: 400 px to the right, then 400 px up. The wires link them, and the two ends
// of the chain are marked by hand.
std::vector<oJumpPad*> wireUpPads(Playground& world) {
    std::vector pads{&world.put<oJumpPad>(0, 300), &world.put<oJumpPad>(400, 300, 90), &world.put<oJumpPad>(400, 700)};
    pads.front()->firstPad = pads.back()->lastPad = true;
    // 432 px is the 400 between the pads and 16 more at either end, so the wire reaches from -16
    // to 416 and overlaps both pads.
    world.put<oButtonWire>(200, 300).scaleX = 432 / 32.0;
    world.put<oButtonWire>(400, 500).scaleY = 432 / 32.0;
    return pads;
}

// A spring's angle counts from straight up: 0 throws her up, 90 to the left, -45 up and to the
// right. The upright one drops a sideways run of 5 altogether but leaves -16 of a run of -20. The
// fall of 5 she comes in with must not weaken any throw.
TEST(Springs, ThrowHerTheWayTheyPoint) {
    struct Case {
        Real angle, run;
        double speedX, speedY;
    };
    for (const Case& c : {Case{0, 0, 0, -24}, {0, 5, 0, -24}, {0, -20, -16, -24}, {-45, 0, 24, -24}, {90, 9, -24, 0}}) {
        Playground world;
        auto& spring = world.put<oSpring>(0, 600, c.angle);
        world.drop(0, 600);
        world.pyxa.velX = c.run;
        world.pyxa.velY = 5;
        // Stepped by hand, so that the speeds are read at the launch itself, before a frame of
        // flight can change them.
        spring.step();
        expectAbout(world.pyxa.velX + world.pyxa.addlX, c.speedX);
        expectAbout(world.pyxa.velY + world.pyxa.addlY, c.speedY);

        const int frames = world.runOutOf(PlayerGimmick_Spring);
        if (c.speedX == 0) EXPECT_EQ(frames, 11);
        // A throw straight up brings her back down over the same place, where the spring would
        // catch her again before she reached the floor.
        destroy(spring);
        world.expectControlBack();
    }
}

// The edge case is a flight that starts at the very speed at which it should end. The spring
// leaves her walking speed as it was, and the flight must still be over within the usual 11
// frames.
TEST(Springs, AFlightEndsThoughSheCameInAtExactlyItsLeastSpeed) {
    Playground world;
    world.put<oSpring>(200, 32).active = false;
    world.hold(Key::Right);
    world.runInto(PlayerGimmick_Spring);
    // An ASSERT, because at any other speed the frame count below would say nothing about the edge
    // case.
    ASSERT_EQ(world.pyxa.velX, world.pyxa.walkSpeed);
    EXPECT_LE(world.runOutOf(PlayerGimmick_Spring), 11);
}

// No key is held, so she goes up and comes down over the same spot. The second round passes only
// if the spring has become ready again by itself.
TEST(Springs, ASpringOnTheGroundFiresAgainWhenSheComesDown) {
    Playground world;
    world.put<oSpring>(0, 32).active = false;
    for (int bounce = 0; bounce < 2; ++bounce) {
        world.runInto(PlayerGimmick_Spring);
        world.runOutOf(PlayerGimmick_Spring);
        EXPECT_GT(world.up(), 200);
    }
}

// The ramp at 200 is mirrored and faces against her run; the one at 600 faces along it. Had the
// first one thrown her, runInto() would have stopped near 200, so a start beyond 550 shows that
// she ran past it.
TEST(Ramps, ThrowOnlyARunThatGoesTheirWay) {
    Playground world;
    world.put<oRamp>(200, 0).scaleX = -1;
    world.put<oRamp>(600, 0);
    world.hold(Key::Right);
    world.runInto(PlayerGimmick_Ramp);
    const Real fromRight = world.right(), fromUp = world.up();
    EXPECT_GT(fromRight, 550);

    EXPECT_EQ(world.runOutOf(PlayerGimmick_Ramp), 31);
    expectAbout(world.right() - fromRight, 680, 15);
    expectAbout(world.up() - fromUp, 310, 15);
    world.expectControlBack();
}

TEST(Cannons, SheAimsFiresAndFliesUntilSheHasSlowed) {
    Playground world;
    auto& wire = world.put<oButtonWire>(0, 600);
    climbInto<oCannon>(world);
    EXPECT_EQ(world.pyxa.opacity, 0);
    // Left must stay down for a frame before the jump key and during it, since the shot goes where
    // the cannon is being aimed at that time.
    world.hold(Key::Left);
    world.run();
    world.tap(jumpKey);
    world.release(Key::Left);

    EXPECT_EQ(world.runInto(PlayerGimmick_CannonShot), 12);
    // The flight starts 60 px from the cannon's middle, on the side she aimed at, so the distance
    // flown is measured from -60.
    EXPECT_EQ(world.right(), -60);
    EXPECT_EQ(world.runOutOf(PlayerGimmick_CannonShot), 22);
    expectAbout(world.right(), -60 - 290, 16);
    EXPECT_TRUE(wire.active);
    world.expectControlBack();
}

TEST(Cannons, SweepAndSlideWithinTheirBounds) {
    Playground world;
    auto& sweeping = world.put<oCannon>(300, 300);
    sweeping.autoAim = true;
    // One sweep takes 80 frames and is sampled at its quarters, where the angle must be met
    // exactly.
    for (const Real angle : {45, 0, -45, 0}) {
        world.run(20);
        EXPECT_EQ(sweeping.rotation, angle);
    }

    auto& sliding = world.put<oCannon>(0, 300);
    sliding.lateral = true;
    // The range counts both ways from the start. Upwards she ends at 300 + 400 = 700 exactly;
    // downwards it would allow 300 - 400 = -100, which lies below the floor.
    sliding.latRange = 400;
    world.drop(0, 300);
    world.hold(Key::Up);
    world.run(90);
    EXPECT_EQ(world.up(), 700);
    world.release(Key::Up);
    world.hold(Key::Down);
    world.run(120);
    expectAbout(world.up(), 42, 4);  // the floor stops it

    world.tap(jumpKey);
    world.run(60);
    EXPECT_EQ(sliding.y, sliding.yStart);
}

// The cannon fires to the right by itself, the ring at 150 turns her upwards, and the second
// cannon waits 200 px above the ring. Both must be in place before she climbs in, as no key press
// holds back the shot.
TEST(Cannons, ARingTurnsAShotAndAnotherCannonCatchesIt) {
    Playground world;
    world.put<oBoostRing>(150, 600, 90);
    const auto& second = world.put<oCannon>(150, 800);
    climbInto<oCannonAuto>(world);
    world.runInto(PlayerGimmick_CannonShot);
    world.runOutOf(PlayerGimmick_CannonShot);
    EXPECT_TRUE(second.active);
}

TEST(Cannons, AShotKnocksWhatItMeetsTheWayItFlies) {
    for (const Script<Player> shot : {PlayerGimmick_CannonShot, PlayerGimmick_RailCannonShot}) {
        for (const int way : {-1, 1}) {
            Playground world;
            world.drop(0, 300);
            const auto& target = punchbag(world.put<PlainEnemy>(way * 150, 300));
            // Started without a cannon, so that only the flight decides the knockback. At 24 px a
            // frame the 150 px take less than 7 frames, well inside the limit of 30.
            startFlight(world.pyxa, shot, {.dirX = way, .dirY = 0, .speed = 24, .frames = 120});
            world.runUntil([&] { return target.HP < target.maxHP; }, 30);
            EXPECT_EQ(sign(target.knockbackX), way) << way;
        }
    }
}

TEST(RailCannons, TheSuperJetKnocksWhatItMeetsForwardWhicheverWaySheFacedGoingIn) {
    Playground world;
    // She faces left going in, against the shot, so a knockback taken from her facing would come
    // out negative.
    world.pyxa.face(-1);
    climbInto<oRailCannonAuto>(world).superFireTest = true;
    const auto& target = punchbag(world.put<PlainEnemy>(400, 600));
    world.runUntil([&] { return target.HP < target.maxHP; }, 120);
    EXPECT_GT(target.knockbackX, 0);
}

TEST(RailCannons, TheShotKeepsItsSpeedAndReboundsFromTheWall) {
    Playground world;
    climbInto<oRailCannonAuto>(world);
    world.runInto(PlayerGimmick_RailCannonShot);
    world.run(100);
    // 1600 px in 100 frames is 16 a frame, with nothing lost on the way and no fall in height.
    EXPECT_EQ(world.right(), 1600);
    EXPECT_EQ(world.up(), 600);

    world.runOutOf(PlayerGimmick_RailCannonShot);
    EXPECT_TRUE(inHitstop());
    // The wall sends her back and up at 0.67 of the shot's 16, about 10.7 each way. The rebound is
    // in addlX and addlY.
    expectAbout(world.pyxa.addlX, -16 * 0.67);
    expectAbout(world.pyxa.addlY, -16 * 0.67);
    EXPECT_FALSE(world.pyxa.cannonShotFX);
    world.run(30);
    world.expectControlBack();
}

TEST(RailCannons, TheSlidingOneFiresFasterFromWhereSheHasSteeredIt) {
    Playground world;
    climbInto<oRailCannonLateral>(world, 180);
    world.hold(Key::Up);
    world.run(40);
    world.tap(jumpKey);
    world.runInto(PlayerGimmick_RailCannonShot);
    world.run();
    // Holding Up has raised the cannon by 192 px from 600, and the shot leaves from that height.
    EXPECT_EQ(world.up(), 792);
    // Turned by 180 it fires to the left, at 1.34 times the 16 of the plain rail shot: 16 * 1.34 =
    // 21.44.
    expectAbout(world.pyxa.velX, -21.44);
}

TEST(RailCannons, TheSuperJetSettlesSteersAndGainsFromRings) {
    Playground world;
    climbInto<oRailCannonAuto>(world).superFireTest = true;
    // Up is held from before the start on purpose: for the first 55 frames it must have no effect,
    // and ten frames later she must be climbing at 7.
    world.hold(Key::Up);
    world.runInto(PlayerGimmick_SuperJet);
    world.run(55);
    EXPECT_EQ(world.pyxa.velX, 10);
    EXPECT_EQ(world.up(), 600);
    world.run(10);
    EXPECT_EQ(world.pyxa.velY, -7);

    world.release(Key::Up);
    // Placed from where she is now, since the climb has changed her height. At 10 px a frame she
    // passes it within the 20 frames, and her speed goes from 10 to 14.
    world.put<oBoostRing>(world.right() + 100, world.up());
    world.run(20);
    EXPECT_EQ(world.pyxa.velX, 14);
}

TEST(BoostRings, SnapHerToTheirMiddleAndThrowHer) {
    Playground world;
    // The ring is 10 px to the side of her fall, so that landing on exactly 10 proves she was
    // pulled to its middle.
    world.put<oBoostRing>(10, 500, 180);
    world.pyxa.dashes = 0;
    world.drop(0, 700);
    world.runInto(PlayerGimmick_BoostRing);
    EXPECT_EQ(world.right(), 10);
    EXPECT_EQ(world.up(), 500);
    EXPECT_EQ(world.pyxa.dashes, 2);

    // She is held still in the ring at first. The 21 frames below are therefore counted from after
    // her first move, which alone covers 48 px.
    world.runUntil([&] { return world.right() != 10; });
    EXPECT_EQ(world.right(), 10 - 48);
    EXPECT_EQ(world.runOutOf(PlayerGimmick_BoostRing), 21);
    world.expectControlBack();
}

TEST(BoostRings, StopAFlightShortOfABumper) {
    Playground world;
    world.put<oBoostRing>(0, 500);
    const auto& bumper = world.put<oBumper>(150, 500);
    world.drop(0, 700);
    world.runInto(PlayerGimmick_BoostRing);
    // Eight less five leaves three frames of flight, where an open one goes on for more than
    // twenty.
    EXPECT_EQ(world.runOutOf(PlayerGimmick_BoostRing), 8) << "the first five in the ring's hitstop";
    EXPECT_LT(world.pyxa.x, bumper.x);
}

TEST(BoostRings, SpeedTheBoardOnAndLeaveHerOnIt) {
    Playground world;
    world.put<trig_boardStart>(0, 30);
    world.runInto(PlayerGimmick_Board);
    const auto& ring = world.put<oBoostRing>(world.right() + 200, 48);
    world.runUntil([&] { return world.pyxa.boardBoostFrames > 0; }, 60);
    EXPECT_EQ(world.pyxa.x, ring.xStart);
    EXPECT_EQ(world.pyxa.boardSpeed, world.pyxa.boardMaxSpeed);
    world.run(20);
    // The ring must only speed up the ride: had it started a flight of its own, she would have
    // left the board by now.
    EXPECT_TRUE(PlayerIsBoarding());
}

TEST(JumpPads, SheLeapsAlongTheChainWhichThenStartsAfresh) {
    Playground world;
    const auto pads = wireUpPads(world);
    // The second trip is the real check that the chain was reset: she must again be taken by the
    // first pad, not by the one she used last.
    for (int trip = 0; trip < 2; ++trip) {
        world.drop(0, 450);
        // Only these two hold her. The last pad ends the flight, about 35 px above itself, so
        // there is no cling to wait for.
        for (const oJumpPad* pad : {pads[0], pads[1]}) {
            world.runInto(PlayerGimmick_JumpPad_Cling);
            world.run(10);
            EXPECT_TRUE(world.pyxa.padID == *pad);
            world.tap(jumpKey);
            EXPECT_TRUE(inGimmick(world.pyxa, PlayerGimmick_JumpPad));
        }
        world.runOutOf(PlayerGimmick_JumpPad);
        EXPECT_EQ(world.right(), 400);
        expectAbout(world.up(), 735, 1);
        world.expectControlBack();
        EXPECT_FALSE(pads[1]->curActivePad);
    }
}

TEST(Perches, CarryHerAndGoHomeWhenSheHasLeapt) {
    Playground world;
    auto& perch = world.put<oMagPlat>(0, 900);
    perch.playerActivated = true;
    perch.xDir = 1;
    perch.oscDist = 300;
    world.drop(30, 1050);
    world.runInto(PlayerGimmick_Perch);
    // Left does not take her off the perch, which carries her 300 px to the right all the same. It
    // is still down at the jump and so decides the way she leaps.
    world.hold(Key::Left);
    world.run(24);
    expectAbout(world.right(), 300, 12);

    world.tap(jumpKey);
    EXPECT_EQ(world.pyxa.velX, -22.5);
    expectAbout(world.pyxa.velY, -15, 0.7);
    world.expectControlBack();
    EXPECT_EQ(perch.x, perch.xStart);
}

TEST(Perches, AJumpOnTheFrameOfTheCatchLeapsAtOnceButWithoutControl) {
    Playground world;
    world.put<oMagPlat>(0, 900);
    world.drop(0, 930);
    // Tapped straight after the drop, with no frame between, so that the catch and the jump fall
    // together. No direction is held, and she leaps to the right.
    world.tap(jumpKey);
    EXPECT_EQ(world.pyxa.velX, 22.5);
    EXPECT_EQ(world.pyxa.state, PLAYER_STATE_FREE);
    EXPECT_GE(world.pyxa.noControlFrames, 4);
}

TEST(Bubbles, ABurstKeepsItsSpeedUntilItMeetsSomething) {
    Playground world;
    const auto& bubble = world.put<oDashBubble>(0, 1000);
    world.drop(0, 1100);
    world.runInto(PlayerGimmick_Bubble);
    world.run(30);
    // Without a direction the bubble is pushed to the right with her in it, and has drifted back
    // to its place 20 frames later.
    world.tap(Key::Z);
    world.run(4);
    expectAbout(world.right(), 22, 3);
    world.run(20);
    EXPECT_EQ(bubble.x, bubble.xStart);

    world.hold(Key::Up);
    world.hold(Key::Left);
    world.tap(dashKey);
    world.run(20);
    // Twenty frames after the burst both speeds are still whole; only the ceiling ends it.
    EXPECT_EQ(world.pyxa.velX, -16);
    EXPECT_EQ(world.pyxa.velY, -16);
    EXPECT_LT(world.runOutOf(PlayerGimmick_BubbleDash), 30);  // against the ceiling
    world.expectControlBack();
}

TEST(StickyPads, TheMomentOfTheJumpDecidesTheLaunch) {
    struct Case {
        int wait;  // after the pad has stopped
        double velX;
    };
    // Five frames after the stop the pad's run still goes into the leap; after 25 she only goes
    // up. The upward speed is the same in both.
    for (const Case& c : {Case{5, 22.5}, {25, 0}}) {
        Playground world;
        auto& pad = world.put<oStickyPad>(0, 300);
        world.put<oStickyPadEnd>(600, 300);
        world.drop(0, 400);
        world.runInto(PlayerGimmick_StickyLaunchPad);
        world.runUntil([&] { return !pad.active; });
        world.run(c.wait);
        expectAbout(world.right(), 609, 10);

        world.tap(jumpKey);
        expectAbout(world.pyxa.velX, c.velX);
        expectAbout(world.pyxa.velY, -12);
        world.expectControlBack();
        world.runUntil([&] { return pad.canStart; });
        expectAbout(pad.x - pad.xStart, 0, 10);
    }
}

TEST(GigaSprings, OnlyAHardHitIsFiredBack) {
    Playground world;
    auto& head = fallOntoGigaSpring(world);
    EXPECT_EQ(world.runInto(PlayerGimmick_GigaBounce), 15);
    world.run();
    expectAbout(world.pyxa.velY + world.pyxa.addlY, -20.8 * 1.33);

    world.runOutOf(PlayerGimmick_GigaBounce);  // at the ceiling
    world.drop(0, 160);
    // drop() clears velX and velY but not addlY, and what is left there from the shot would spoil
    // the plain fall needed here.
    world.pyxa.addlY = 0;
    world.runUntil([&] { return head.bounceFrames > 0; });
    world.run(40);
    EXPECT_TRUE(world.pyxa.onGround);
    EXPECT_GT(world.up(), 100);
}

TEST(GigaSprings, FireHerEvenWhenSheIsOffHerSeatAndOutliveABlast) {
    Playground world;
    auto& head = world.put<oSpringBig>(300, 300);
    createExplosion(head, head.x + 48, head.y, sExplosion, {.size = 2, .damageEnemy = true, .eDamage = 500});
    world.run(30);
    // Counted before fallOntoGigaSpring() adds a second one.
    EXPECT_EQ(countOf<oSpringBig>(), 1);

    // Shrunk once she is seated, so that she no longer touches the head; the shot must come after
    // the same 15 frames.
    fallOntoGigaSpring(world).scaleX = 0.01;
    EXPECT_EQ(world.runInto(PlayerGimmick_GigaBounce), 15);
}

TEST(GigaSprings, DoNotWedgeHerUnderTheirHead) {
    Playground world;
    // Put right on top of where she stands. It must neither lift her nor hold her when she walks
    // off, and must be solid once she is out.
    auto& head = world.put<oSpringBig>(0, 7, 90);
    world.run(5);
    EXPECT_EQ(world.up(), 30);

    world.hold(Key::Right);
    world.run(20);
    EXPECT_GT(world.right(), 60);
    EXPECT_TRUE(head.solid);
}

TEST(Launchers, SheIsFreeWhenWhatHoldsHerIsGone) {
    using Seat = Instance& (*)(Playground&);
    // The first four return with her already held. The others only place the launcher, at a height
    // of 300, and leave it to the loop to drop her in from 400.
    const Seat seats[] = {
        [](Playground& world) -> Instance& { return climbInto<oCannon>(world); },
        [](Playground& world) -> Instance& { return climbInto<oRailCannon>(world); },
        [](Playground& world) -> Instance& { return climbInto<oRailCannonLateral>(world); },
        [](Playground& world) -> Instance& { return fallOntoGigaSpring(world); },
        [](Playground& world) -> Instance& { return *wireUpPads(world)[0]; },
        [](Playground& world) -> Instance& { return world.put<oMagPlat>(0, 300); },
        [](Playground& world) -> Instance& { return world.put<oDashBubble>(0, 300); },
        [](Playground& world) -> Instance& { return world.put<oStickyPad>(0, 300); },
    };
    for (const Seat seat : seats) {
        Playground world;
        Instance& holder = seat(world);
        SCOPED_TRACE(Kind::of(holder).name());
        if (world.pyxa.state != PLAYER_STATE_GIMMICK) {
            world.drop(0, 400);
            world.runUntil([&] { return world.pyxa.state == PLAYER_STATE_GIMMICK; });
        }
        destroy(holder);
        world.run();
        EXPECT_EQ(world.pyxa.state, PLAYER_STATE_FREE);
        world.expectControlBack();
    }
}

TEST(Launchers, NoneSeizesHerInsideAPortal) {
    for (const Kind launcher :
         {kind<oSpring>, kind<oCannon>, kind<oRailCannonAuto>, kind<oDashBubble>, kind<oStickyPad>, kind<oBoostRing>}) {
        Playground world;
        startGimmick(world.pyxa, PlayerGimmick_Portal);
        Instance& thing = spawn(launcher, world.pyxa.x, world.pyxa.y - 20);
        if (auto* spring = as<oSpring>(thing)) spring->active = false;
        // Only the launcher is stepped, not the world, so a change in her state, opacity or speed
        // can come from nothing else.
        for (int frame = 0; frame < 10; ++frame) thing.step();
        EXPECT_TRUE(PlayerIsWarping()) << launcher.name();
        EXPECT_EQ(world.pyxa.opacity, 1) << launcher.name();
        EXPECT_EQ(world.pyxa.velY, 0) << launcher.name();
    }
}

TEST(HyperThrows, SendHerBackFacingWhatThrewHer) {
    struct Case {
        Script<Player> gimmick;
        double firstSpeed;
        int frames;
    };
    // She flies to the left while facing right. The frame counts leave out the first frame, which
    // is run separately to read the speed.
    for (const Case& c : {Case{EXGimmick_HyperHit, -19.4, 15}, {EXGimmick_HyperRecoil, -19, 6}}) {
        Playground world;
        startGimmick(world.pyxa, c.gimmick);
        world.run();
        expectAbout(world.pyxa.velX, c.firstSpeed);
        EXPECT_EQ(world.runOutOf(c.gimmick), c.frames);
        EXPECT_EQ(world.pyxa.facingDir, 1);
    }
}

TEST(HyperThrows, TheLongWindUpWaitsForItsJingleAndThenTakesOff) {
    Playground world;
    world.pyxa.nodes = 1000;
    EXGimmick_FinalInvincibleStart(world.pyxa);
    // The price of 100 is taken by the call itself, before any frame has run.
    EXPECT_EQ(world.pyxa.nodes, 900);
    EXPECT_GT(world.runUntil([&] { return bool(world.pyxa.fx); }), 200);
    EXPECT_EQ(world.runUntil([&] { return world.pyxa.velY < 0; }), 24);
}

}  // namespace
}  // namespace qp
