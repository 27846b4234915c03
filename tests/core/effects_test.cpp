/*
 * Runs effects, trails, shaders and ray casts in small worlds and checks exact frame counts and
 * values. Most tests follow one path: build a TestWorld, change an option through globals() or
 * game(), create the object, then step the world and read the object's fields. lifeOf turns a
 * lifetime into a number by stepping until the reference goes empty. Options have to be set before
 * the object is created or stepped, since creation already reads some of them. The squash and
 * maths tests need no world.
 */
#include "art/core/basics.h"
#include "art/fx/common.h"
#include "core/core.h"
#include "core/effects/debris.h"
#include "core/ray_cast.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {
namespace {

// The reference itself is the stop condition: it turns false once the instance is gone, so no
// frame count has to be known beforehand.
int lifeOf(TestWorld& world, Ref<> instance) {
    return world.runUntil([&] { return !instance; });
}

TEST(Effect, PlaysItsSpriteAsOftenAsAsked) {
    TestWorld world;
    // One playing lasts as many game frames as the sprite has, divided by its speed; 12 frames at
    // 0.5 would give 24. The result is made whole, so three playings may differ from three times
    // this by a frame or two.
    const int once = toInt(info(sImpact).frames / info(sImpact).speed);
    EXPECT_EQ(lifeOf(world, createEffect(0, 0, 0, sImpact)), once);

    fx_general& thrice = createEffect(0, 0, 0, sImpact);
    thrice.loopsLeft = 3;
    EXPECT_NEAR(lifeOf(world, thrice), 3 * once, 2);

    fx_general& held = createEffect(0, 0, 0, sImpact);
    held.hitstopIgnore = false;
    globals().hitstopFrames = 11;
    // A hitstop count of 11 costs 10 extra frames, not 11.
    EXPECT_EQ(lifeOf(world, held), once + 10);

    EXPECT_EQ(lifeOf(world, createEffectPulse(0, 0, 0, sCursor)), 20);
    EXPECT_EQ(lifeOf(world, createEffect(0, 0, 0, Sprite())), 1) << "nothing to play, so it is over at once";
}

TEST(Effect, ObeysTheOpacityOption) {
    TestWorld world;
    globals().fxOpacity = 0.5;
    // The asked opacity is multiplied by the option: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(createEffect(0, 0, 0, sImpact, {.opacity = 0.5}).opacity, 0.25);
    globals().fxOpacity = 0;
    createEffect(0, 0, 0, sImpact).loopsLeft = 3;
    // The one counted is the effect made at half opacity. At zero opacity creation adds none to
    // the count, yet still returns something whose fields can be written.
    EXPECT_EQ(countOf<fx_general>(), 1);
}

TEST(Effect, FollowsItsOwnerAndOutlivesIt) {
    TestWorld world;
    Zone& owner = spawn<Zone>(100, 100);
    fx_general& effect = createEffect(110, 90, 0, sImpact, {.follow = owner});
    owner.x = 200;
    world.run();
    destroy(owner);
    effect.velX = 10;
    effect.velFactor = 0.9;
    world.run(2);
    // The offset from the owner is 10, so its move to 200 puts the effect at 210. With the owner
    // gone, the speed is scaled before each move: 10 becomes 9, then 8.1.
    EXPECT_EQ(effect.x, 210 + 9 + 8.1);
    EXPECT_EQ(effect.y, 90);
}

TEST(Effect, DebrisIsCappedAndSoonGoneOffScreen) {
    TestWorld world;
    createEffectDebris(-500, 0, 0, sDebris, 80, {});
    EXPECT_EQ(countOf<fx_debris>(), 59);
    EXPECT_EQ(world.runUntil([] { return !any<fx_debris>(); }), 41);
}

TEST(Trail, HoldsItsOpacityAndThenFades) {
    TestWorld world;
    const Zone& source = spawn<Zone>(0, 0);
    // The last argument is not the lifetime itself: a trail made with 2 still lives for 10 frames.
    EXPECT_EQ(lifeOf(world, createTrail(source, shaders::tint, 2)), 10);
    fx_trail& trail = createTrail(source, shaders::tint, 20);
    world.run(9);
    EXPECT_EQ(trail.opacity, 0.55);
    world.run();
    EXPECT_EQ(trail.opacity, 0.5);
}

TEST(Shading, GivesWayToTheScreenShaderAndToLowEffects) {
    TestWorld world("... .P. ###");
    const Zone& other = spawn<Zone>(0, 0);
    game().globalShader = GLOBAL_SHADER_DEATH;
    EXPECT_FALSE(allowedShader(player(), shaders::tint));
    EXPECT_TRUE(allowedShader(other, shaders::tint, true));

    globals().optimized = true;
    // The death shader is still set, so from here both limits apply together. Low effects refuse
    // the other instance even with the last argument true, but not the player.
    EXPECT_TRUE(allowedShader(player(), shaders::tint, true));
    EXPECT_FALSE(allowedShader(other, shaders::tint, true));
    EXPECT_FALSE(createTrail(other, shaders::tint, 10).exists());
    EXPECT_FALSE(createTrail(player(), shaders::tint, 10).shader);
}

TEST(Flash, WaitsForTheScreenShaderAndForHitstop) {
    TestWorld world;
    game().globalShader = GLOBAL_SHADER_DRAMATIC;
    fxScreenFlash& flash = screenFlash();
    world.run(30);
    game().globalShader = GLOBAL_SHADER_NONE;
    // The 30 frames under the screen shader cost the flash nothing; 13 are still to come. Hitstop
    // holds it likewise: below, it is still there after 30 frames.
    EXPECT_EQ(lifeOf(world, flash), 13);

    globals().hitstopFrames = 60;
    fxScreenFlash& held = screenFlash();
    world.run(30);
    EXPECT_EQ(held.opacity, 0.33);
}

TEST(Squash, HoldsThenDecaysAndReboundsOnce) {
    SquashStretch body;
    startSquashStretch(body, {.x = 2, .overshootAt = 0.5, .overshootX = 0.5, .decay = 0.8});
    // From 0.64 on, each decay squares the amount: 0.64 is 0.8 * 0.8, and 0.64 * 0.64 is 0.4096.
    // That is the first value under overshootAt, so it is held for one more call while overshootX
    // takes over.
    for (Real amount : {1.0, 1.0, 0.64, 0.4096, 0.4096, 0.16777}) {
        squashStretchSprite(body);
        EXPECT_EQ(body.squashStretchAmount, amount);
    }
    EXPECT_EQ(body.squashX, 0.5);
}

TEST(CoreMath, KnowsItsOddCorners) {
    EXPECT_EQ(DistanceBetweenPoints(0, 0, 3, 4), 1);
    EXPECT_EQ(lerp_angle(-180, 90, 0.5), 45);
    // The short way round from 350 to 10 is 20 degrees, and half of it gives 360, which is not
    // folded back to 0.
    EXPECT_EQ(lerp_angle(350, 10, 0.5), 360);
    // Whole numbers wrap over an inclusive range, here ten values, so 11 becomes 1 and -1 becomes
    // 9. A fraction wraps over the plain difference: 370.5 - 360 = 10.5.
    EXPECT_EQ(Wrap(11, 0, 9), 1);
    EXPECT_EQ(Wrap(-1, 0, 9), 9);
    EXPECT_EQ(Wrap(370.5, 0, 360), 10.5);
    EXPECT_EQ(Wrap(5, 9, 0), 9);
}

TEST(RayCast, FindsTheEdgeAndReflectsOffIt) {
    TestWorld world;
    Zone& block = spawn<Zone>(300, 0);
    EXPECT_FALSE(rayCastGuide(0, 0, 0, kind<Zone>, 250));

    const auto side = rayCastGuide(0, 0, 0, kind<Zone>);
    ASSERT_TRUE(side);
    // The near edge lies 16 before the block's position: 300 - 16 = 284. That is also why a reach
    // of 250 finds nothing.
    EXPECT_NEAR(side->distance.value(), 284, 1);
    // The same direction as 180, a full turn higher: callers get the angle unreduced.
    EXPECT_EQ(side->reflectionAngle, 540);

    block.rotation = 20;
    const auto top = rayCastGuide(295, -200, 270, block);
    ASSERT_TRUE(top);
    // An upright top edge has its normal at 90; the block's turn of 20 is added.
    EXPECT_EQ(top->normal, 110);
}

}  // namespace
}  // namespace qp
