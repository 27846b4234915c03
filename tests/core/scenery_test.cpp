// Backdrops and long-lived effects.
#include "art/backgrounds/backdrops.h"
#include "art/fx/common.h"
#include "core/backdrop/distorter.h"
#include "core/core.h"
#include "core/effects/ribbon.h"
#include "player/course.h"
#include "player/player.h"
#include "progress/unlocks.h"
#include "support/drawn.h"
#include "support/fixture.h"

namespace qp {
namespace {

// The floor is long enough for a run of 20 frames, which the ribbon test needs.
constexpr auto yard = R"(
    #....................#
    #..P.................#
    ######################)";

TEST(Distorter, TheOneOfFixedSizeGivesWay) {
    TestWorld world(yard, {.room = Room::fireAct4});
    oForteBGDistorter& fixed = spawn<oForteBGDistorter>(0, 0);
    oBGDistorter& zooming = spawn<oBGDistorter>(0, 0);
    fixed.active = true;
    camera().zoom = camera().currentZoom = 0.5;
    world.run();
    // The fixed one keeps its scale at a zoom of 0.5. The zooming one below multiplies by it:
    // 1.055 * 0.5 = 0.5275.
    EXPECT_EQ(fixed.scaleX, 1.055);

    zooming.active = true;
    world.run();
    EXPECT_FALSE(fixed.active);
    EXPECT_EQ(zooming.scaleX, 0.5275);
    // Two distorters exist, but one sprite is drawn, so the one that gave way has stopped drawing.
    // The size is asserted because the next line indexes the list.
    ASSERT_EQ(drawnSprites(sDistortHexane).size(), 1);
    EXPECT_TRUE(drawnSprites(sDistortHexane)[0].shader);

    globals().disableDistortion = true;
    world.run();
    // The option takes away the shader and leaves the sprite in place.
    EXPECT_FALSE(drawnSprites(sDistortHexane)[0].shader);
}

TEST(SkyFleet, FliesFromItsFirstTriggerToItsSecond) {
    TestWorld world(yard, {.room = Room::windAct3});
    // Looks at what was drawn and not at instances, so a ship that exists but is not drawn does
    // not count.
    const auto shipInSight = [] { return !drawnSprites(sFleetShip).empty(); };
    spawn(findKind("controller_NTA3BG"), 0, 0);
    spawn(findKind("trig_NTA3BG"), player().x, player().y);
    EXPECT_NEAR(world.runUntil(shipInSight), 11, 2);

    spawn(findKind("trig_NTA3BG_disable"), player().x, player().y);
    world.runUntil([&] { return !shipInSight(); }, 90);
    // Every frame is looked at, since a ship that returned briefly would escape a single check at
    // the end. ASSERT stops at the first one instead of reporting up to 300.
    for (int frame = 0; frame < 300; ++frame) {
        world.run();
        ASSERT_FALSE(shipInSight());
    }
}

TEST(Ribbon, ShowsOnlyBehindAMovingPlayer) {
    // The trail is chosen before the room is set up, so she enters it with the ribbon already
    // picked.
    TestWorld world(yard, {.beforeRoom = [] { setCosmeticTrailID(3); }});
    const auto shown = [] {
        const auto stamps = drawnSprites(trailSprites()[3]);
        // Stamps may be drawn fully transparent, so the visible ones are counted and not the whole
        // list.
        return std::count_if(stamps.begin(), stamps.end(), [](const auto& stamp) { return stamp.ink.opacity > 0; });
    };
    world.run(30);
    EXPECT_EQ(shown(), 0);
    world.hold(Key::Right);
    world.run(20);
    // More than 20 stamps after 20 frames: the ribbon is denser than one stamp for each frame of
    // the run.
    EXPECT_GT(shown(), 20);
}

TEST(Ribbon, StartsAtFullStrengthOffTheWallSheRunsUp) {
    TestWorld world(rampToWall, {.beforeRoom = [] { setCosmeticTrailID(3); }});
    oPlayer& pyxa = player();
    world.hold(Key::Right);
    // Both conditions are needed to catch the run up the wall itself and not some other moment of
    // the climb.
    world.runUntil([&] { return pyxa.wallRun && pyxa.state == PLAYER_STATE_CLING; }, 90);
    world.run(2);
    const auto stamps = drawnSprites(trailSprites()[3]);
    ASSERT_FALSE(stamps.empty());
    // The first stamp must not start faded just because she has changed from floor to wall.
    EXPECT_EQ(stamps[0].ink.opacity, 1);
}

TEST(LayeredTrail, ABlobWaitsTwoSecondsAndThenPlaysOut) {
    TestWorld world;
    fx_layeredTrail& trail = spawn<fx_layeredTrail>(0, 0);
    trail.spriteList.push_back({0, 0, sImpact, sImpact, sImpact});
    // The pictures advance by 0.4 a frame, and the last is reached after one step fewer than there
    // are pictures: 9 of them would take 8 / 0.4 = 20 frames. The 120 before that are the two
    // seconds of waiting.
    const int playing = toInt((info(sImpact).frames - 1) / 0.4);
    EXPECT_NEAR(world.runUntil([&] { return trail.spriteList.empty(); }), 120 + playing, 1);
}

}  // namespace
}  // namespace qp
