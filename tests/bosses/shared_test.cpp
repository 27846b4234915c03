// The box, the shots, the portals and the rings that all fights share.
#include <gmock/gmock.h>

#include "bosses/arena_portals.h"
#include "bosses/arenas.h"
#include "bosses/forte_rings.h"
#include "bosses/golem.h"
#include "bosses/moves.h"
#include "bosses/revor/ball.h"
#include "bosses/revor/bolt.h"
#include "bosses/revor/drone.h"
#include "bosses/shots/boss_laser.h"
#include "bosses/shots/fire_shot.h"
#include "bosses/shots/shockwave.h"
#include "core/camera/triggers.h"
#include "gimmicks/warps/teleport.h"
#include "support/fight.h"

namespace qp {
namespace {

TEST(BossBox, IsTheArenasUnlessItsRoomGivesOne) {
    const auto boxOf = [](const class_enemy& boss) {
        return std::array{boss.arenaLeft,    boss.arenaRight, boss.arenaMidX,
                          boss.arenaGroundY, boss.arenaTopY,  boss.arenaMidY};
    };
    // Heights grow downward, so the top is the floor minus 36 * 32 = 1152, and the expected middle
    // is the average of the two.
    constexpr Real hallTop = Hall::floor - 36 * 32;
    HallFight<oGolem> hall;
    EXPECT_THAT(boxOf(hall.ready()), testing::ElementsAre(Hall::left, Hall::right, Hall::midX, Hall::floor, hallTop,
                                                          (hallTop + Hall::floor) / 2));

    // This room's box stands 16 in from the hall's on both sides, and its middle height is half of
    // 624 above the floor.
    SpireTop spire;
    EXPECT_THAT(boxOf(spire.ready()), testing::ElementsAre(Hall::left + 16, Hall::right - 16, Hall::midX, Hall::floor,
                                                           Hall::floor - 624, Hall::floor - 312));
    // The middles here are values of their own, not averages: halfway between 80 and 480 is 280,
    // not 320, and halfway between 64 and 352 is 208, not 172.
    Bridge bridge;
    EXPECT_THAT(boxOf(bridge.ready()), testing::ElementsAre(80, 480, 320, 352, 64, 172));
}

// A blow that throws her up off the floor, like a giant staff's landing, finds nobody while she is gone.
TEST(BossMoves, AKnockUpWhileSheIsGoneReachesForNobody) {
    HallFight<oGolem> hall;
    hall.ready();
    destroy(player());
    hall.run();
    knockPlayerUp();
    EXPECT_TRUE(global<Console>().errors.empty());
}

// Map cells are 32 high, so the wave starts on the ledge at y 32, and the lower floor, two rows
// down, is at 96.
TEST(Shockwave, FollowsTheFloorDownALedgeAndPetersOut) {
    TestWorld world(R"(
        #.P.w................#
        ######...............#
        ######...............#
        ######################)");
    // A Ref can be asked whether the wave still exists, as the last step does; a plain reference
    // could not.
    Ref<oVavezirovShockwave> wave = sendShockwave(player(), world.at('w').x, world.at('w').y, 1);

    world.run(2);
    EXPECT_EQ(wave->attackDamage, 0);
    world.run(6);
    EXPECT_EQ(wave->attackDamage, 1);
    EXPECT_EQ(wave->y, 32);
    world.runUntil([&] { return wave->y != 32; });
    EXPECT_EQ(wave->y, 96);

    // Held still with 40 left on its timer, the wave loses its damage 10 frames later, while it
    // still exists, and is gone soon after.
    wave->baseSpeed = 0;
    wave->timer = 40;
    EXPECT_EQ(world.runUntil([&] { return wave->attackDamage == 0; }), 10);
    world.runUntil([&] { return !wave; }, 5);
}

// The ball stays unseen and harmless until projInit is set, as the unreleased one in the next test
// shows, so the direction goes in first.
oZiduzivBall& release(Real x, Real y, Real direction) {
    auto& shot = spawn<oZiduzivBall>(x, y);
    shot.motionDir = direction;
    shot.projInit = true;
    return shot;
}

TEST(FireShot, SwellsHangsAndThenShootsAtHer) {
    Street street;
    auto& held = spawn<oZiduzivBall>(100, 100);
    oZiduzivBall& shot = release(player().x - 400, player().y, 0);

    street.run(30);
    EXPECT_EQ(shot.size, 1);
    EXPECT_FALSE(shot.counterable);
    EXPECT_FALSE(held.visible);
    EXPECT_EQ(held.attackDamage, 0);

    // Counted from its release, the shot hangs for 30 + 45 = 75 frames before it moves.
    EXPECT_EQ(street.runUntil([&] { return shot.curSpeed > 0; }), 45);
    EXPECT_TRUE(shot.counterable);
    street.runUntil([] { return player().HP < player().maxHP; }, 20);
}

TEST(FireShot, AVolleyShotIsSmallerAndIsSlowedOnlyByTheBoundAhead) {
    const auto flight = [](Real left, Real right) {
        Street street;
        oZiduzivBall& shot = release(100, 100, 0);
        shot.homing = false;
        shot.maxSize = 1.25;
        shot.arenaLeft = left;
        shot.arenaRight = right;
        street.run(20);
        EXPECT_EQ(shot.size, 0.75);
        return shot.x;
    };
    // Direction 0 flies right from x 100. A left bound of 900 lies on the wrong side of the ball
    // and still changes nothing, while a right bound of 120, just 20 ahead, costs it more than 50
    // of its flight.
    EXPECT_EQ(flight(900, 2000), flight(0, 2000));
    EXPECT_LT(flight(0, 120), flight(0, 2000) - 50);
}

TEST(RevorHazards, ABallHangsUnlessGivenGravityAndThenBouncesForEver) {
    Street street;
    auto& hanging = spawn<oRevorBallH>(100, 100);
    auto& bouncing = spawn<oRevorBallH>(200, 100);
    bouncing.grav = 1;

    // Ten seconds' worth of bounces at 60 frames a second come first, so that any height lost or
    // gained at each one would add up and show in the checks below.
    street.run(600);
    EXPECT_EQ(hanging.y, 100);
    street.runUntil([&] { return bouncing.y > 240; }, 60);
    street.runUntil([&] { return bouncing.y < 110; }, 60);
    EXPECT_GT(bouncing.y, 90);
    EXPECT_EQ(bouncing.x, 200);
}

TEST(RevorHazards, ADroneFollowsHerAtItsHeightAndStrikesAgainAndAgain) {
    Street street;
    auto& drone = spawn<oRevorTaserH>(200, 30);
    // Waits out a bolt that is still there, then counts on to the first frame of the next one.
    const auto nextBolt = [&] {
        return street.runUntil([] { return !any<oRevorLightningH>(); }) +
               street.runUntil([] { return any<oRevorLightningH>(); });
    };

    nextBolt();
    street.run(2);
    EXPECT_LT(player().HP, player().maxHP);
    EXPECT_EQ(drone.y, 30);

    player().recoveryFrames = 1000;
    // This call starts two frames into a bolt, so its count is short and is dropped. The next
    // starts on a bolt's first frame and measures the full 106 from bolt to bolt.
    nextBolt();
    EXPECT_EQ(nextBolt(), 106);

    // A bolt has just appeared, so this also checks that it goes with its drone.
    drone.HP = 0;
    street.run(2);
    EXPECT_FALSE(any<oRevorTaserH>() || any<oRevorLightningH>());
}

TEST(BossLaser, ThinsAwayWhileStillGrowingAndOutlivesWhatItFollows) {
    Street street;
    auto& eye = spawn<Zone>(800, 100);
    Ref<oBossLaser> beam = spawn<oBossLaser>(0, 0);
    beam->followEnemy = eye;
    beam->followXOff = 10;
    beam->followYOff = -20;
    beam->initDelay = 0;
    // So thin a beam lasts four frames, one before the eye is destroyed and three after, and is
    // gone on the fifth.
    beam->scaleX = 0.2;

    street.run();
    EXPECT_EQ(beam->x, 810);
    EXPECT_EQ(beam->y, 80);
    destroy(eye);
    street.run(3);
    // The checks below read through the Ref, so the test must stop here if the beam is gone.
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->x, 810) << "it stays where it was left";
    EXPECT_EQ(beam->scaleY, 81);
    street.run();
    EXPECT_FALSE(beam);
}

TEST(ArenaPortals, CarryHerOnFromWhereverSheStands) {
    Street street;
    spawn<trig_portalBattleEnd>(900, player().y);
    OGN_ArenaTransition2();
    EXPECT_EQ(countOf<trig_portal>(), 1) << "there is no camera focus to leave by";

    // With a focus to leave by, the call itself does not move her; she reaches the end portal's x
    // of 900 during the frames that follow.
    const Real stood = player().x;
    spawn<oCameraFocus>(100, 100);
    OGN_ArenaTransition2();
    EXPECT_EQ(player().x, stood);
    street.run(80);
    EXPECT_EQ(player().x, 900);
}

TEST(ForteRings, OnlyThoseOfTheCutinMoveDuringHitstop) {
    Street street;
    auto& plain = spawn<oForteRingsController>(0, 0);
    auto& cutin = spawn<oForteRingsControllerEX>(0, 0);
    plain.active = true;

    // The hitstop of 40 outlasts the 20 frames run, so no ordinary frame slips in. The plain rings
    // are made active first, so that only the hitstop can be what holds them.
    raiseHitstop(40);
    street.run(20);
    EXPECT_EQ(plain.rings[1].widthCoeff, 0.05);
    EXPECT_EQ(cutin.rings[5].widthCoeff, 1);
}

}  // namespace
}  // namespace qp
