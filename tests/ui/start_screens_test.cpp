/*
 * Times the screens between launch and menu, from the notice through the reminder to the title, by
 * counting frames until the room changes. Keys and pad buttons are fed in at chosen moments to
 * show which are taken and which come too early.
 */
#include "ui/start/start_screens.h"

#include "core/core.h"
#include "music/tunes.h"
#include "roster/titles/words.h"
#include "support/drawn.h"
#include "support/fixture.h"

namespace qp {
namespace {

int framesUntil(TestWorld& world, Room next) {
    return world.runUntil([&] { return room() == next; });
}

TEST(StartScreens, TheNoticeWaitsForAKeyOnlyInAPlaytest) {
    TestWorld release(Room::controls, {.settled = false});
    EXPECT_LE(framesUntil(release, Room::warnings), 1);

    TestWorld playtest(Room::controls, {.beforeBoot = [] { global<BuildFlags>().betaBuild = true; }});
    playtest.run(200);
    EXPECT_TRUE(drewText("Having fun!"));
    playtest.tap(Key::Q);
    EXPECT_EQ(framesUntil(playtest, Room::warnings), 60);
    EXPECT_FALSE(game().startScreenConfirm);
}

TEST(StartScreens, TheReminderEndsByItselfOrSoonAfterAKey) {
    // A key on frame 9 is too early, and the screen runs its full 410 frames. From frame 10 on it
    // ends 30 frames after the key: 10 gives 40, and 100 gives 130.
    const struct { int keyFrame, lastFrame; } cases[] = {{9, 410}, {10, 40}, {100, 130}};
    for (const auto& [keyFrame, lastFrame] : cases) {
        TestWorld world(Room::warnings, {.settled = false});
        // Stops one frame short, so that the tap falls on keyFrame itself.
        world.run(keyFrame - 1);
        world.tap(Key::Q);
        EXPECT_EQ(keyFrame + framesUntil(world, Room::start), lastFrame);
    }
}

TEST(StartScreens, TheTitleTakesAKeyOrAButtonOnceItsLogoHasLanded) {
    for (const bool byPad : {false, true}) {
        TestWorld world(Room::start, {.settled = false});
        world.run(30);
        EXPECT_TRUE(drewText("A Game by Vellmark"));
        // This key comes before the logo has landed and must be forgotten, which
        // startScreenConfirm shows further down.
        world.tap(Key::Q);
        world.runUntil([] { return !any<oStartSplash>(); });
        EXPECT_EQ(world.runUntil([] { return the<oEnemyPressStart>().active; }), 42);
        world.run(10);
        EXPECT_FALSE(game().startScreenConfirm);
        EXPECT_TRUE(soundIsPlaying(mTitle) && drewText(">PRESS ANY KEY<"));
        EXPECT_FALSE(drewText("0%")) << "no HUD over the title";

        Pad& pad = global<Input>().pads[1];
        pad.connected = byPad;
        byPad ? pad.buttons.set(PadButton::Start, true) : world.hold(Key::Q);
        world.run(40);
        EXPECT_FALSE(any<class_attackable>() || soundIsPlaying(mTitle));
        framesUntil(world, Room::menu);
    }
}

}  // namespace
}  // namespace qp
