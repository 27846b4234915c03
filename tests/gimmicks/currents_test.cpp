/*
 * Checks zones that move the player: forced running, wind, belts and torrents. Each test covers an
 * area or lays a belt, holds or taps keys, and reads her own speed (velX, velY) apart from the
 * push added to it (addlX, addlY). Distances over a fixed number of frames confirm that the push
 * really carries her.
 */
#include "gimmicks/field.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/wind.h"

namespace qp {
namespace {

TEST(ForceRun, SetsHerPaceByWhatSheHolds) {
    // Up stands for no sideways key and gives 7. Holding forward gives half as much again, and
    // holding back gives three quarters.
    for (const auto& [key, pace] : {std::pair{Key::Up, 7.0}, {Key::Right, 10.5}, {Key::Left, 5.25}}) {
        Field field;
        everywhere<oForceRun>();
        field.hold(key);
        field.run(5);
        EXPECT_EQ(field.pyxa.velX, pace);
        EXPECT_EQ(field.pyxa.addlX, 3.5);
        EXPECT_GT(field.right(), 20);
    }
}

TEST(ForceRun, LeavesFasterMomentumAlone) {
    Field field;
    // 13 is above the fastest forced pace of 10.5, so the zone mustn't slow her to it.
    field.pyxa.velX = field.pyxa.storedMomentum = 13;
    field.pyxa.momentumFrames = 60;
    everywhere<oForceRun>().step();
    EXPECT_EQ(field.pyxa.velX, 13);
}

TEST(ForceRun, AFreeFallIsSteeredAndPausesForADash) {
    Field field;
    liftHigh(field);
    auto& zone = everywhere<oForceRun>();
    zone.freefall = true;
    field.run(5);
    const Real height = field.height();
    field.hold(Key::Up);
    field.run(11);
    EXPECT_NEAR((field.height() - height).value(), 70, 7);
    field.tap(dashKey);
    EXPECT_EQ(zone.ffIgnoreFrames, 4);
}

TEST(WindPad, LiftsHerAndLetsHerSteerAcross) {
    Field field;
    everywhere<oWindPad>();
    field.run(20);
    EXPECT_GT(field.height(), 100);
    field.hold(Key::Right);
    field.run(3);
    EXPECT_EQ(field.pyxa.velX, 4);
    EXPECT_NEAR(field.pyxa.addlY.value(), -9, 1.5);
}

TEST(Belt, CarriesHerItsOwnWay) {
    for (const int way : {1, -1}) {
        Field field;
        auto& belt = field.fill<oConveyorBelt>(-400, 32, 400, 0);
        // A negative scale mirrors the belt and reverses its pull.
        belt.scaleX *= way;
        field.dropOnto(belt);
        const Real was = field.right();
        field.run(20);
        // 100 in 20 frames is 5 a frame, with the sign of the belt's direction.
        EXPECT_EQ(field.right() - was, 100 * way);
    }
}

TEST(Belt, TakesHerUpAWallForAsLongAsSheClings) {
    Field field;
    auto& belt = field.put<oConveyorBelt>(40, 1000, 90);
    // Stretches a piece 32 long to 2000, enough wall for the whole ride.
    belt.scaleX = 2000 / 32.0;
    liftHigh(field, 100);
    field.hold(Key::Right);
    field.runUntil([&] { return field.pyxa.state == PLAYER_STATE_CLING; }, 30);
    field.release(Key::Right);
    const Real was = field.height();
    field.run(80);
    EXPECT_EQ(field.pyxa.state, PLAYER_STATE_CLING);
    EXPECT_EQ(field.pyxa.addlY, -5);
    EXPECT_GT(field.height() - was, 120);
}

TEST(Torrent, SweepsHerAwayAfterFiveFramesAndCanBeJumpedOutOf) {
    Field field;
    field.fill<oConveyorWater>(-100, 64, 1000, 0);
    field.run(5);
    // The water leaves her alone at first; the push has to show in the frames after these five.
    EXPECT_EQ(field.pyxa.addlX, 0);
    field.run(11);
    EXPECT_EQ(field.right(), 100);
    field.hold(jumpKey);
    field.run(20);
    EXPECT_GT(field.height(), 64);
}

}  // namespace
}  // namespace qp
