/*
 * Checks zones that a dash can enter and that carry the player until she comes out. The tests
 * follow zone.active for entry and exit, dashDirX and dashDirY for her course, and dashes for the
 * cost and the refund. They cover stopped time, bounces, arrows, correctors, slopes and zones that
 * move or freeze. Down is positive, so a dashDirY of -1 means upward.
 */
#include "gimmicks/zones/dash_zone.h"

#include "gimmicks/field.h"

namespace qp {
namespace {

// A zone that fills a pit between two walls, with her standing on top.
struct Shaft : Field {
    Shaft()
        : Field(R"(
        ..........
        ..........
        ..........
        ..........
        ..........
        #........#
        #........#
        #........#
        #........#
        #...P....#
        ##########)") {
        // The pit is eight cells wide, and 112 + 144 = 256 = 8 * 32. Its five rows give the height
        // of 160. She starts at the bottom and is then set on top.
        dropOnto(fill<oDashzone>(-112, 160, 144, 0));
    }
};

TEST(DashZone, CarriesADashThroughAndGivesOneBack) {
    Field field;
    oPlayer& pyxa = field.pyxa;
    const auto& zone = field.fill<oDashzone>(64, 200, 600, 0);
    field.hold(Key::Right);
    field.run(30);
    // The zone begins at 64, and she is stopped 12 short of it by her own half width.
    EXPECT_EQ(field.right(), 52) << "on foot it is a wall";

    field.dash({Key::Right});
    field.run(10);
    // Neither a jump nor a blow may disturb the ride: she still covers 110 in 10 frames, which is
    // 11 a frame.
    field.tap(jumpKey);
    field.tap(Key::Z);
    const Real was = field.right();
    field.run(10);
    EXPECT_EQ(field.right() - was, 110);
    // The refund comes on leaving, so she must still have none inside.
    EXPECT_EQ(pyxa.dashes, 0);

    field.runUntil([&] { return !zone.active; });
    EXPECT_EQ(pyxa.dashes, 1);
    field.expectFree();
}

TEST(DashZone, InStoppedTimeLeaningOnItIsEnough) {
    Field field;
    const auto& zone = field.fill<oDashzone>(16, 200, 150, 0);
    // Entry in stopped time takes both of these, as the 0 below shows.
    field.pyxa.dashes = 2;
    field.stopTime();
    field.hold(Key::Right);
    field.run();
    EXPECT_TRUE(zone.active);
    EXPECT_TRUE(zone.timestopMode);
    EXPECT_EQ(field.pyxa.state, PLAYER_STATE_DASH);
    EXPECT_EQ(field.pyxa.dashes, 0);

    field.runUntil([&] { return !zone.active; }, 30);
    EXPECT_GT(field.right(), 150);
    EXPECT_TRUE(field.pyxa.timeStopped);
    EXPECT_EQ(field.pyxa.dashes, 0) << "stopped time gives none back";
}

// A sliding zone stands still while time does. Slid up to a wall, with its arrow sending her into that wall, it would
// bounce her between the two in stopped time for ever; the time stop runs out instead, and the zone slides on.
TEST(DashZone, ASlidingOneAgainstAWallLetsAStopInTimeRunOut) {
    Field field(R"(
        ..........
        ..........
        ..........
        .P......#.
        ##########)");
    // Turns the wall's column into a distance from her start. She starts at 48, so the wall is at
    // 256 - 48 = 208 and the zone fills 112 to 208.
    const Real wall = 8 * 32 - field.startX;
    auto& zone = field.fill<oDashzone>(wall - 96, 96, wall, 0);
    auto& arrow = field.put<oDashzoneRedirect>(wall - 48, 48);
    arrow.scaleX = arrow.scaleY = 2;
    // Zone and arrow slide at the same speed, so the arrow stays at the same place in the zone.
    zone.addlX = arrow.addlX = -6;
    field.pyxa.dashes = 2;
    field.stopTime();
    field.dash({Key::Right});
    field.runUntil([&] { return zone.active; }, 30);
    // The wait allows 300 frames, but the time stop must end in fewer than 100.
    EXPECT_LT(field.runUntil([&] { return !field.pyxa.timeStopped; }, 300), 100);
    field.runUntil([&] { return !zone.active; }, 300);
}

TEST(DashZone, ADiagonalDashBouncesOffFloorAndWalls) {
    Shaft shaft;
    shaft.dash({Key::Down, Key::Left});
    // Down-left has to become up-right, one reversal from the floor and one from a wall. Diagonal
    // bounces don't add to consecutiveBounces.
    shaft.runUntil([&] { return shaft.pyxa.dashDirY == -1; }, 60);
    EXPECT_EQ(shaft.pyxa.dashDirX, 1);
    EXPECT_EQ(shaft.pyxa.consecutiveBounces, 0);
    shaft.expectFree();
}

TEST(DashZone, AnArrowTurnsHerAndThreeReversalsLetHerSteer) {
    Shaft shaft;
    const Ref<> arrow = shaft.put<oDashzoneRedirect>(0, 80);
    shaft.dash({Key::Down});
    shaft.runUntil([&] { return shaft.pyxa.dashDirX == 1; }, 30);
    // The arrow brings her exactly to its own height before sending her on.
    EXPECT_EQ(shaft.pyxa.y, arrow->y);
    // Removed so that it can't turn her again as she passes back and forth.
    destroy(arrow);

    // Up is held from the start, yet it takes effect only at the third reversal.
    shaft.hold(Key::Up);
    shaft.runUntil([&] { return shaft.pyxa.dashDirY == -1; }, 120);
    EXPECT_EQ(shaft.pyxa.consecutiveBounces, 3);
}

TEST(DashZone, ACorrectorSendsHerOutAfterASecond) {
    Shaft shaft;
    // Puts her back on the pit floor, inside the zone, with a sideways course and no dash of her
    // own.
    shaft.pyxa.y += 160;
    shaft.pyxa.dashDirX = 1;
    shaft.fill<oDashzoneCorrector>(-140, 220, 160, -80).rotation = 90;
    // The returned frame count must be exactly 60.
    EXPECT_EQ(shaft.runUntil([&] { return shaft.pyxa.dashDirY == -1; }), 60);
}

TEST(DashZone, ASlopeTurnsADashUpwardEitherWay) {
    Field right(R"(
        ............
        ............
        ............
        ............
        ........../#
        ........./##
        .P....../###
        ############)");
    right.fill<oDashzone>(64, 200, 330, 0);
    right.dash({Key::Right});
    right.runUntil([&] { return right.pyxa.dashDirY == -1; }, 30);
    // The slope has to turn her straight up, with nothing left of the sideways course.
    EXPECT_EQ(right.pyxa.dashDirX, 0);

    Field left(R"(
        ............
        ............
        ............
        ............
        #\..........
        ##\.........
        ###\......P.
        ############)");
    left.fill<oDashzone>(-330, 200, -64, 0);
    left.dash({Key::Left});
    left.runUntil([&] { return left.pyxa.dashDirY == -1; }, 30);
    EXPECT_EQ(left.pyxa.dashDirX, 0);
    EXPECT_EQ(left.pyxa.dashDirY, -1);
}

TEST(DashZone, AMovingOneCarriesAndPushesAndAFrozenOneLiftsHerOut) {
    Field field;
    auto& zone = field.fill<oDashzone>(20, 64, 148, 0);
    zone.addlX = -2;
    field.run(30);
    // The zone's edge goes from 20 to 20 - 30 * 2 = -40, and her half width of 12 puts her at -52.
    EXPECT_NEAR(field.right().value(), -52, 2);

    field.dropOnto(zone);
    // Riding on top, she must keep this offset exactly while the zone slides.
    const Real offset = field.pyxa.x - zone.x;
    field.run(20);
    EXPECT_EQ(field.pyxa.x - zone.x, offset);

    field.dash({Key::Down});
    // Frozen while she dashes down into it, the zone has to bring her back to its top, 64 up.
    zone.frozen = true;
    field.run(30);
    EXPECT_GE(field.height(), 64);
}

}  // namespace
}  // namespace qp
