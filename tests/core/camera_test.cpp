/*
 * Checks how the camera picks its aim, how it chases it, and what depends on where it stands:
 * zoom, shake, sleeping instances, triggers and backgrounds. Tests place the player, a marker or a
 * trigger, advance some frames, and compare the aim (xTo, yTo) with the position (x, y) that
 * follows it. world.run() steps the whole room, while a direct eye.step() or background.step()
 * updates one instance and leaves hand-set speeds and zooms alone. Within a test, state carries
 * over from one loop pass to the next.
 */
#include "art/fx/common.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "core/effects/effect.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {
namespace {

// A floor across the middle of a room so large that its edges never stop the camera.
std::string plain() {
    const std::string air(200, '.');
    std::string terrain;
    for (int row = 0; row < 100; ++row) {
        // The player's row is edited in a copy because air is const and fills the other rows. She
        // stands at column 100, right on the floor of row 50.
        terrain += row == 50 ? std::string(200, '#') : row == 49 ? std::string(air).replace(100, 1, "P") : air;
        terrain += '\n';
    }
    return terrain;
}

struct Camera : testing::Test {
    // Must stay first: members are initialised in declaration order, and player() and camera()
    // need this world to exist.
    TestWorld world{plain()};
    oPlayer& pyxa = player();
    oCamera& eye = camera();

    template <class Area>
    Area& around(const Instance& who) {
        return spawn<Area>(who.x, who.y);
    }
};

// Whether it looks ahead at all goes by her own speed; how far, by that and what carries her.
TEST_F(Camera, LooksFurtherAheadTheFasterSheGoes) {
    // Below its cap the lead is 224 * (speed / 7 + 0.1), where speed is velX + addlX: 3 - 2.5 =
    // 0.5 gives 38.4 px. velX alone decides whether there is a lead, so 0.5 with addlX 3 gives
    // none. At its cap the lead is 448 px with momentum at either zoom, and 224 px without it.
    const struct {
        Real zoom, velX;
        bool momentum;
        Real lead, addlX = 0;
    } cases[] = {
        {1, 0.5, false, 0},         {1, -3.5, false, -224 * 0.6},
        {1, 0.5, false, 0, 3},      {1, 3, false, 224 * (0.5 / 7 + 0.1), -2.5},
        {0.5, 7, false, 448 * 0.5}, {1, 13, true, 448},  // at its cap
        {0.5, 13, true, 896 * 0.5},
    };
    for (const auto& expected : cases) {
        eye.zoom = eye.currentZoom = expected.zoom;
        pyxa.addlX = expected.addlX;
        pyxa.velX = pyxa.storedMomentum = expected.velX;
        pyxa.momentumFrames = expected.momentum;
        eye.step();
        EXPECT_EQ(eye.xTo - pyxa.x, expected.lead) << expected.velX.value();
        EXPECT_EQ(eye.yTo - pyxa.y, -64 * expected.zoom);
    }

    // The last case left the zoom at 0.5. Falling at 12 moves the aim below her, by (12 * 16 +
    // 128) * 0.5 = 160 px.
    pyxa.onGround = pyxa.closeToGround = false;
    pyxa.velY = 12;
    eye.step();
    EXPECT_EQ(eye.yTo - pyxa.y, (12 * 16 + 128) * 0.5);
}

TEST_F(Camera, LooksUpOnlyAfterAMoment) {
    world.hold(Key::Up);
    world.run(12);
    EXPECT_EQ(eye.yTo, pyxa.y - 64);
    // The thirteenth frame of holding lifts the aim by 256 px on top of the resting 64.
    world.run();
    EXPECT_EQ(eye.yTo, pyxa.y - 64 - 256);
}

TEST_F(Camera, ChasesItsAimInTwoStages) {
    const Real start = eye.x;
    eye.followLock = spawn<oCameraFocus>(start + 500, eye.y);
    eye.scrollTime = 20;
    // One frame tells the stages apart: xCur covers a fifth of the 500 px gap, and x covers a
    // fifth of those 100 px.
    world.run();
    EXPECT_EQ(eye.xCur - start, 100);
    EXPECT_EQ(eye.x - start, 20);
    EXPECT_EQ(view().x, eye.x - 640);
    EXPECT_EQ(ConvertToGUI_X(eye.x), 640);
}

TEST_F(Camera, ADramaticZoomComesBackToWhereItWas) {
    for (Real zoom : {0.5, 0.4}) {  // half of 0.4 is closer than the camera can go
        eye.zoom = eye.currentZoom = zoom;
        dramaticZoom(18, pyxa);
        world.run();
        EXPECT_EQ(eye.currentZoom, zoom - (zoom == 0.5 ? 0.09 : 0.045));
        world.run(16);
        // Half of 0.5 is 0.25 itself; half of 0.4 would be 0.2, which is held at 0.25.
        EXPECT_EQ(eye.currentZoom, 0.25);
        EXPECT_EQ(eye.y, pyxa.y);

        world.runUntil([&] { return !eye.forceZoom; });
        EXPECT_EQ(eye.currentZoom, zoom);
        // A new dramatic zoom is turned down 59 frames after the last one let go. The single frame
        // run below makes it 60, so the next pass is accepted.
        world.run(59);
        dramaticZoom(18, pyxa);
        EXPECT_FALSE(eye.forceZoom);
        world.run();
    }
}

TEST_F(Camera, KeepsMovingThroughHitstopUnlessSheIsHit) {
    // Gives the camera a gap to close. The HIT pass comes first and must leave that gap open for
    // the FREE pass.
    pyxa.x += 500;
    for (PlayerState state : {PLAYER_STATE_HIT, PLAYER_STATE_FREE}) {
        globals().hitstopFrames = 10;
        pyxa.state = state;
        const Real before = eye.x;
        eye.step();
        EXPECT_EQ(eye.x != before, state == PLAYER_STATE_FREE) << state;
    }
}

TEST_F(Camera, AShakeGivesWayOnlyToAStrongerOrADifferentOne) {
    screenShake(60, 60);
    // Weaker than the shake under way, so it is dropped and the first runs its full 120 frames.
    // Further down, the same weak shake with a different third argument takes over and ends after
    // 20.
    screenShake(10, 20);
    EXPECT_EQ(world.runUntil([&] { return eye.shakeRem == 0; }), 120);
    screenShake(60, 60);
    screenShake(10, 20, 90);
    EXPECT_EQ(world.runUntil([&] { return eye.shakeRem == 0; }), 20);
    screenShake(10, 0);
    EXPECT_EQ(world.runUntil([&] { return eye.shakeRem == 0; }), 1);
    globals().screenShakeCoeff = 0;
    screenShake(60, 60);
    EXPECT_EQ(eye.shakeRem, 0);
}

TEST_F(Camera, PutsWhatIsFarAwayToSleep) {
    // Half of the 1280 px view plus a margin of 384. far lies beyond these 1024 px; wide, at the
    // same spot, reaches back inside once stretched fourfold.
    constexpr Real edge = 640 + 384;
    Zone &near = spawn<Zone>(eye.x + edge - 20, eye.y), &far = spawn<Zone>(eye.x + edge + 40, eye.y);
    Zone &wide = spawn<Zone>(far.x, eye.y), &exempt = spawn<Zone>(far.x, eye.y);
    wide.scaleX = 4;
    exempt.deactiveOverride = true;
    world.run(5);
    EXPECT_TRUE(near.exists() && wide.exists() && exempt.exists());
    EXPECT_TRUE(far.isDeactivated());

    // The player moves too, so that the camera is not drawn back to her old place. far is now 1024
    // + 40 - 100 = 964 px away and wakes.
    camGotoInstant(pyxa.x += 100, eye.y);
    world.run(5);
    EXPECT_TRUE(far.exists());
}

// Its own size widens the view it is looked for in, and that size is the same whichever way it faces.
TEST_F(Camera, CountsAnInstanceOnScreenWhicheverWayItFaces) {
    for (const bool within : {true, false}) {
        Zone &plain = spawn<Zone>(0, eye.y), &mirrored = spawn<Zone>(0, eye.y), &flipped = spawn<Zone>(0, eye.y);
        mirrored.scaleX = -1;
        flipped.scaleY = -1;
        const Real margin = 32 + (info(plain.sprite).width + info(plain.sprite).height) / 2;
        const Real gap = within ? margin - 8 : margin + 8;
        for (Zone* zone : {&plain, &mirrored, &flipped}) {
            // The zones spawn at x 0, so box().left is the offset from x to the left edge.
            // Subtracting it puts that edge at the wanted gap, however mirroring has shifted the
            // box.
            zone->x = eye.x + eye.view_w_half + gap - zone->box().left;
            ASSERT_EQ(zone->box().left, eye.x + eye.view_w_half + gap);
            EXPECT_EQ(objectOnscreen(*zone), within)
                << gap.value() << " px out, scaled " << zone->scaleX.value() << " by " << zone->scaleY.value();
        }
    }
}

TEST_F(Camera, LetsAnEffectFarOutOfViewPlayToItsEnd) {
    const Ref<> burst = createEffect(eye.x + 3000, eye.y, 0, sImpact);
    // At speed frames per step, the animation takes frames / speed steps. An effect that fell
    // asleep out there would outlast this count.
    const int once = toInt(info(sImpact).frames / info(sImpact).speed);
    EXPECT_EQ(world.runUntil([&] { return !burst.alive(); }), once);
}

TEST_F(Camera, AFocusLastsUntilAnUnfocusAndYieldsToALock) {
    trigCameraFocus& focus = around<trigCameraFocus>(pyxa);
    focus.cameraScale = 2;
    world.run(2);  // with no marker to point at
    EXPECT_EQ(eye.xTo, pyxa.x);

    const oCameraFocus& marker = spawn<oCameraFocus>(pyxa.x + 300, pyxa.y - 200);
    eye.followLock = pyxa;
    world.run(2);
    EXPECT_EQ(eye.xTo, pyxa.x);
    eye.followLock = {};
    world.run();
    // With the trigger gone, aim and zoom stay where it put them until an unfocus trigger is met.
    destroy(focus);
    world.run(60);
    EXPECT_EQ(eye.xTo, marker.x);
    EXPECT_EQ(eye.currentZoom, 2);

    around<trigCameraUnfocus>(pyxa);
    world.run(2);
    EXPECT_EQ(eye.xTo, pyxa.x);
}

TEST_F(Camera, AFocusThatCutsIsOnItsMarkerAndZoomAtOnce) {
    const oCameraFocus& marker = spawn<oCameraFocus>(pyxa.x + 300, pyxa.y - 200);
    trigCameraFocus& focus = around<trigCameraFocus>(pyxa);
    focus.cameraScale = 2;
    focus.instaFocus = true;
    world.run();
    EXPECT_EQ(eye.x, marker.x);
    EXPECT_EQ(eye.y, marker.y);
    EXPECT_EQ(eye.currentZoom, 2);
}

TEST_F(Camera, ATemporaryBandLetsGoAtOnce) {
    const oCameraFocus& marker = spawn<oCameraFocus>(pyxa.x + 300, pyxa.y - 200);
    trigCameraFocusH& band = around<trigCameraFocusH>(pyxa);
    band.temp = true;
    world.run(2);
    EXPECT_EQ(eye.xTo, pyxa.x);
    EXPECT_EQ(eye.yTo, marker.y);
    // A plain focus outlives its trigger, but a temporary band gives the aim back. It had held yTo
    // alone.
    destroy(band);
    world.run(2);
    EXPECT_EQ(eye.yTo, pyxa.y - 64);
}

TEST_F(Camera, ACutsceneTriggerShowsItsMarkerOnce) {
    const oCameraFocusCut& marker = spawn<oCameraFocusCut>(pyxa.x + 2000, pyxa.y);
    around<trigCamCutsceneFocus>(pyxa);
    world.run();
    EXPECT_EQ(pyxa.noControlFrames, 48);
    EXPECT_EQ(globals().hitstopFrames, 30);
    world.run(60);
    EXPECT_EQ(eye.xTo, marker.x);
    // The aim returns to her on the 62nd frame although she still stands on the trigger, so the
    // scene does not start over.
    world.run();
    EXPECT_EQ(eye.xTo, pyxa.x);
}

TEST_F(Camera, BackgroundsKeepTheirShareOfItsMotion) {
    oBGController& background = spawn<oBGController>(0, 0);
    setLayerAsBackground(background, "GUI", {.scrollX = 0.5});
    setLayerAsBackground(background, "CollisionMap", {.scrollX = 0, .scrollY = 0});
    setLayerAsBackground(background, "Instances", {.speedX = -0.15});
    setLayerAsBackground(background, "Missing", {});
    world.run(10);
    EXPECT_EQ(findLayer("GUI")->x, view().x / 2);
    EXPECT_EQ(findLayer("CollisionMap")->x, 0);

    const auto driftInTenFrames = [&] {
        const Real before = findLayer("Instances")->x - view().x;
        world.run(10);
        return findLayer("Instances")->x - view().x - before;
    };
    EXPECT_EQ(driftInTenFrames(), -1.5);
    globals().hitstopFrames = 20;
    // Lets the hitstop take hold before the drift is measured; its 20 frames outlast the 11 run
    // here.
    world.run();
    EXPECT_EQ(driftInTenFrames(), 0);
}

TEST_F(Camera, BackgroundsMakeUpForTheZoom) {
    oBGController& background = spawn<oBGController>(0, 0);
    setLayerAsBackground(background, "GUI", {.scrollX = 0.75, .speedX = -0.15, .scale = 2});
    Layer& layer = *findLayer("GUI");
    // At the usual zoom, with the view's left edge at 1000.
    eye.x = 1320;
    // Set by hand before a direct step, so the camera does not recompute them. The scale of 2
    // times the zoom of 0.5 gives scaleX 1, and halving the zoom later halves the drift from -0.15
    // to -0.075.
    eye.currentZoom = 0.5;
    eye.view_w_half = 320;
    background.step();
    EXPECT_EQ(layer.x, 812.5);
    EXPECT_EQ(layer.scaleX, 1);
    EXPECT_EQ(layer.speedX, -0.15);
    eye.currentZoom = 0.25;
    background.step();
    EXPECT_EQ(layer.speedX, -0.075) << "its drift on the screen keeps pace with the zoom";

    bgSwapCheckpoint({}, {"GUI"});
    background.step();
    EXPECT_FALSE(layer.visible) << "a restart repeats the last swap at once";
}

TEST_F(Camera, AHubsSwapTriggersTakeTurns) {
    oBGController& background = spawn<oBGController>(0, 0);
    trigBGSwap &in = around<trigBGSwap>(pyxa), &out = spawn<trigBGSwap>(pyxa.x + 200, pyxa.y);
    // persist lets a trigger fire again, which in has to do at the end of the loop.
    in.persist = out.persist = true;
    in.bgToHide = out.bgToShow = {"GUI"};
    EXPECT_EQ(world.runUntil([] { return !findLayer("GUI")->visible; }), 17);
    world.run(20);
    EXPECT_FALSE(background.bgSwapping);

    for (const trigBGSwap* next : {&out, &in}) {
        pyxa.x = next->x;
        world.run(40);
        EXPECT_EQ(findLayer("GUI")->visible, next == &out);
    }
}

TEST(SmallRoom, IsShownInTheMiddleOfTheView) {
    // Six by three tiles of 32 px make a room of 192 by 96, smaller than the view, so the camera
    // rests on its centre and not on the player.
    TestWorld world("#....# #.P..# ######");
    EXPECT_EQ(camera().x, 96);
    EXPECT_EQ(camera().y, 48);
}

}  // namespace
}  // namespace qp
