/*
 * Exercises the touch controls with simulated fingers: which keys a touch holds down, how the
 * editor moves and saves the layout, and what loading does with bad values. touch puts a finger
 * down without running a frame, lift takes it up and runs one, and tapScreen does both with a
 * frame between. The tests that use the controls in a Street first tap an empty spot, since the
 * controls appear with the first touch.
 */
#include <unistd.h>

#include "runtime/files.h"
#include "support/drawn.h"
#include "support/fight.h"
#include "ui/touch/overlay.h"

namespace qp {
namespace {

// The first finger is also the mouse.
void touch(Real x, Real y) {
    Input& input = global<Input>();
    // The inner assignment moves the mouse and yields the same point for the one finger, so the
    // two cannot disagree.
    input.fingers = {input.mousePosition = {x, y}};
    input.mouse.set(MouseButton::Left, true);
}

void lift(TestWorld& world) {
    global<Input>().fingers.clear();
    global<Input>().mouse.set(MouseButton::Left, false);
    // Without this frame the release would go unseen, and the next touch would look like the same
    // finger sliding.
    world.run();
}

void tapScreen(TestWorld& world, Real x, Real y) {
    touch(x, y);
    world.run();
    lift(world);
}

TEST(Touch, ComesWithTheFirstTouchAndActsAsKeys) {
    Street street;
    EXPECT_FALSE(any<obj_mobilecontrols>());
    tapScreen(street, 640, 700);
    street.enterRoom(room());
    street.settle();

    const struct {
        Real x, y;
        std::vector<Key> keys;
    } cases[] = {{1100, 600, {Key::Z}},    {1200, 500, {Key::X}}, {1250, 400, {Key::C}},
                 {1000, 600, {Key::I}},    {900, 600, {Key::U}},  {650, 100, {Key::Enter}},
                 {200, 365, {Key::Right}}, {90, 365, {}},         {10, 480, {Key::Left, Key::Down}},
                 {90, 255, {Key::Up}}};
    for (const auto& [x, y, keys] : cases) {
        touch(x, y);
        street.run();
        for (Key key : {Key::Z, Key::X, Key::C, Key::I, Key::U, Key::Enter, Key::Left, Key::Right, Key::Up, Key::Down,
                        Key::Escape}) {
            // The count is 1 for an expected key and 0 for the others, so a key held by mistake
            // fails too.
            EXPECT_EQ(keyHeld(key), std::count(keys.begin(), keys.end(), key)) << x.value() << ", " << y.value();
        }
        lift(street);
    }

    for (const bool paused : {true, false}) {
        street.run(30);
        tapScreen(street, 60, 60);
        EXPECT_EQ(game().paused, paused);
    }
}

// Only the editor reads the areas that drag the controls, but they lie under them in play too. The control's own key
// counts as the one pressed last, so that a key capture takes it.
TEST(Touch, TheDragAreasStandInPlayToo) {
    Street street;
    tapScreen(street, 640, 700);
    for (const auto& [x, y, drag, own] : {std::tuple{90.0, 365.0, Key{93}, Key{126}},
                                          {1100.0, 600.0, Key{125}, Key::Z},
                                          {650, 100, Key{106}, Key::Enter}}) {
        touch(x, y);
        street.run();
        EXPECT_TRUE(keyHeld(drag)) << x;
        EXPECT_EQ(lastKey(), own) << x;
        lift(street);
    }
}

TEST(Touch, TheEditorMovesButtonsAndSavesOnTheThirdPress) {
    Street street;
    tapScreen(street, 640, 700);
    tapScreen(street, 1010, 50);
    tapScreen(street, 465, 80);
    touch(1100, 600);
    street.run();
    EXPECT_FALSE(keyHeld(Key::Z));
    lift(street);

    // This is the second press on this spot, after the one that came before the editing. The file
    // must wait for the third.
    tapScreen(street, 1010, 50);
    EXPECT_FALSE(fileExists("touchconfig.ini"));
    tapScreen(street, 1010, 50);
    const TouchLayout saved = loadTouchLayout();
    EXPECT_EQ(saved.button_scale, 3.9);
    // This comes to 1023.95: the saved x is the finger's, less an offset that grows with the
    // button scale.
    EXPECT_EQ(saved.zx, 1100 - 19.5 * 3.9);
    EXPECT_EQ(saved.analog_scale, 4.5);

    tapScreen(street, 1010, 50);
    tapScreen(street, 300, 420);
    for (int press = 0; press < 2; ++press) tapScreen(street, 520, 40);
    EXPECT_EQ(loadTouchLayout().eny, 400);
    EXPECT_EQ(loadTouchLayout().analog_scale, 3.3);
}

TEST(Touch, ALayoutThatCannotBeSavedSaysSo) {
    TestWorld world;
    // The process id keeps runs that overlap in time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + fmt::format("qp-touch-{}", getpid());
    create_directories(folder / "touchconfig.ini");  // in the way of the file
    global<SaveArea>().folder = folder;
    saveTouchLayout({});
    world.run(20);
    EXPECT_TRUE(drewText("COULD NOT SAVE"));
    remove_all(folder);
}

TEST(Touch, AWildFileIsBroughtIntoRange) {
    TestWorld world;
    ASSERT_TRUE(writeFile("touchconfig.ini",
                          "[CONFIG]\nbutton_scale=0\nanalog_scale=1e9\ncontrols_opacity=-3\njoystick_type=7\n"
                          "ax=-5000\nzx=nan\nxy=words\n"));
    // Numbers out of range come back at the nearest limit, such as 1e9 as 4.5 and -5000 as 0,
    // while nan and words give the fallbacks 1080 and 480.
    const TouchLayout layout = loadTouchLayout();
    EXPECT_EQ(layout.button_scale, 1);
    EXPECT_EQ(layout.analog_scale, 4.5);
    EXPECT_EQ(layout.controls_opacity, 0.1);
    EXPECT_EQ(layout.joystick_type, 1);
    EXPECT_EQ(layout.ax, 0);
    EXPECT_EQ(layout.zx, 1080);
    EXPECT_EQ(layout.xy, 480);
}

}  // namespace
}  // namespace qp
