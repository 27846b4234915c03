// The moments of the Phospha District's first act that a clear by the autopilot would not miss if they were gone.
#include "bosses/vazaderoz/vazaderoz.h"
#include "core/camera/camera.h"
#include "core/core.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {
namespace {

void standAt(const Instance& where, Real left = 0) {
    player().x = where.x - left;
    player().y = where.y;
}

TEST(Preserve, TheDrillLeapsOutOfTheClearingUpAndAway) {
    TestWorld world(Room::groundAct1);
    standAt(*placed("drillLeaps"), 200);
    world.hold(Key::Right);
    const oDrillBoss& drill = the<oDrillBoss>();
    const Real x = drill.x, y = drill.y;
    world.runUntil([&] { return drill.velY < 0; }, 120);
    world.run(30);
    EXPECT_GT(drill.x, x + 200);
    EXPECT_LT(drill.y, y - 400);
    EXPECT_FALSE(drill.targPlayer);
}

// It comes down on her from above the view and drives her through the gates, one floor after another, down its shaft.
TEST(Preserve, AtTheRimTheDrillComesDownOnHerAndDrivesHerThroughEveryFloorOfItsShaft) {
    TestWorld world(Room::groundAct1);
    const Instance& trigger = *placed("drillFalls");
    const Real rimEdge = trigger.box().left;  // the trigger goes once it has fired
    standAt(trigger, 900);
    camera().zoom = camera().currentZoom = 1;  // as the rim's camera area has it
    const Real rim = player().y;
    world.hold(Key::Right);
    world.runUntil([&] { return player().x > rimEdge; }, 200);
    world.release(Key::Right);
    const oDrillBoss& drill = the<oDrillBoss>();
    world.runUntil([&] { return drill.targPlayer; }, 30);
    EXPECT_LT(drill.y, player().y);  // above her, at the top of the view
    EXPECT_EQ(drill.x, player().x);
    // The camera keeps the drill in view above her, and does not race ahead down the shaft.
    world.runUntil(
        [&] {
            EXPECT_LT(drill.y, player().y);
            if (player().y > rim + 200) EXPECT_LT(camera().y, player().y);
            return player().y > rim + 2400;
        },
        120);
}

TEST(Preserve, OnTheNatureTrailSheRunsOnTheSpotAndDriftsBackWhereItRunsFaster) {
    TestWorld world(Room::groundAct1);
    for (const char* zone : {"treadmill", "treadmillDrift"}) {
        const Instance& wind = *placed(zone);
        player().x = wind.x;
        player().y = wind.box().bottom - 30;
        world.run(30);
        const Real x = player().x;
        world.run(60);
        if (zone == std::string_view("treadmill")) {
            EXPECT_LT(abs(player().x - x), 8);
        } else {
            EXPECT_LT(player().x, x - 30);
        }
    }
}

}  // namespace
}  // namespace qp
