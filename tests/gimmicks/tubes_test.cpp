/*
 * Sends her through a small tube course and checks how she enters, waits at a fork and is shot
 * out. layTube builds the course and returns once she is inside, so each test that uses it starts
 * from the same point and picks the way on. The last test meets a stop from outside instead.
 */
#include "gimmicks/field.h"
#include "gimmicks/tubes/tube.h"

namespace qp {
namespace {

// It asks for the player itself, so it can be handed to runUntil as it is, without a capture.
bool inTube() { return inGimmick(player(), PlayerGimmick_Tube); }

// In to the right, up at a corner, and at a fork left to a stop.
void layTube(Field& field, const char* fork) {
    // The pieces stand 256 apart, at the corners of a square. At 16 a frame a side takes 16
    // frames.
    field.put("oTubeStart", 128, 32);
    field.put("oTubeCorner", 384, 32, 90).scaleY = -1;
    field.put(fork, 384, 288);
    field.put("oTubeStop", 128, 288, 180);
    field.hold(Key::Right);
    field.runUntil(inTube, 60);
    field.release(Key::Right);
}

TEST(Tube, CarriesHerRoundItsBendsAndShootsHerOut) {
    Field field;
    oPlayer& pyxa = field.pyxa;
    layTube(field, "oTube2Way");
    field.run(3);
    EXPECT_EQ(pyxa.velX, 16);

    field.run(60);
    // Sixty frames are ample for the two sides up to the fork, where she waits. Up and Down lead
    // nowhere on the two-way fork, so she must stay exactly on its middle.
    for (const Key noWay : {Key::Up, Key::Down}) field.tap(noWay);
    field.run(10);
    EXPECT_EQ(field.right(), 384);
    EXPECT_EQ(pyxa.y, field.floorY - 288);

    field.tap(Key::Left);
    field.runUntil([] { return !inTube(); }, 30);
    // The stop shoots her out in a dash at 32, twice her speed inside, with her dashes refilled.
    EXPECT_EQ(pyxa.state, PLAYER_STATE_DASH);
    EXPECT_EQ(pyxa.velX, -32);
    EXPECT_EQ(pyxa.dashes, pyxa.maxDashes);
    field.expectFree();
}

TEST(Tube, AThreeWayForkAlsoLeadsStraightOn) {
    Field field;
    layTube(field, "oTube3Way");
    field.run(60);
    field.tap(Key::Up);
    field.run(3);
    // Up goes straight on from the side she arrived by, at the usual 16.
    EXPECT_EQ(field.pyxa.velY, -16);
}

TEST(Tube, ItsStopIsAWallFromOutside) {
    Field field;
    field.put("oTubeStop", 128, 32, 180);
    field.hold(Key::Right);
    field.run(40);
    // She is held 44 short of the stop's middle and does not enter the tube.
    EXPECT_EQ(field.right(), 84);
}

}  // namespace
}  // namespace qp
