/*
 * Checks how keyboard and pad state become the flags that game objects read. A Reader stands in
 * for objects other than the player: it refreshes its flags in its step, so a test changes a
 * device, runs a frame and then looks at them. Two tests use the player herself, for behaviour
 * that depends on her.
 */
#include "player/course.h"
#include "ui/bindings.h"

namespace qp {
namespace {

// Something other than the player that reads input.
struct Reader : Instance, InputFlags {
    void step() override { PlayerInputCheck(*this); }
};

// Marks the slot as connected in the global Input, and returns the pad itself so that later tilts
// and presses reach it.
Pad& plugIn(int slot) {
    Pad& pad = global<Input>().pads[slot];
    pad.connected = true;
    return pad;
}

TEST(InputFlags, TellAPressFromAHold) {
    TestWorld world;
    Reader& reader = spawn<Reader>(0, 0);
    world.hold(jumpKey);
    world.hold(dashKey);
    world.run();
    // The two keys differ: key_jump is true on the first frame alone, whereas key_dash stays true
    // while held and key_dash_tap marks the first frame.
    EXPECT_TRUE(reader.key_jump && !reader.key_jump_hold && reader.key_dash && reader.key_dash_tap);
    world.run();
    EXPECT_TRUE(!reader.key_jump && reader.key_jump_hold && reader.key_dash && !reader.key_dash_tap);

    // Set once and not restored by the test, yet the flag is back a frame later: it blocks a
    // single frame.
    reader.hasControl = false;
    world.run();
    EXPECT_FALSE(reader.key_dash);
    world.run();
    EXPECT_TRUE(reader.key_dash);
}

TEST(InputFlags, HoldToAttackRepeatsOnlyForThePlayer) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    const Reader& reader = spawn<Reader>(0, 0);
    globals().punchHold = true;
    // An empty gimmick keeps her from acting on the punches, so nothing but the input changes.
    pyxa.state = PLAYER_STATE_GIMMICK;
    pyxa.gimmickScript = [] {};

    world.hold(Key::Z);
    // She gets a press on frames 0, 10 and 20, the reader on frame 0 alone.
    for (int frame = 0; frame <= 21; ++frame) {
        world.run();
        EXPECT_EQ(pyxa.key_punch, frame % 10 == 0) << frame;
        EXPECT_EQ(reader.key_punch, frame == 0) << frame;
    }
}

TEST(InputFlags, FollowWhicheverDeviceWasTouchedLast) {
    TestWorld world;
    const Reader& reader = spawn<Reader>(0, 0);
    for (int slot : {3, 0}) {
        Pad& pad = plugIn(slot);
        // The stick counts from somewhere between 0.44 and 0.46. Below that it must not even take
        // over from the keyboard.
        pad.tilt(PadAxis::LeftX, 0.44);
        world.run();
        EXPECT_FALSE(reader.controller);
        pad.tilt(PadAxis::LeftX, 0.46);
        world.run();
        EXPECT_TRUE(reader.controller && reader.key_right && reader.key_right_tap) << "in slot " << slot;

        pad.unplug();
        world.tap(Key::Left);
        EXPECT_TRUE(!reader.controller && reader.key_left);
    }
}

TEST(InputFlags, TheRightStickKeepsItsDirectionUntilItIsCentred) {
    TestWorld world;
    const Reader& reader = spawn<Reader>(0, 0);
    Pad& pad = plugIn(0);
    // The order matters: 0.4 keeps a direction already taken, but after 0.2 has dropped it the
    // same 0.4 is too little to take it again.
    for (auto [tilt, direction] : {std::pair{1.0, ATTACK_DIR_SIDE},
                                   {0.4, ATTACK_DIR_SIDE},
                                   {0.2, ATTACK_DIR_NEUTRAL},
                                   {0.4, ATTACK_DIR_NEUTRAL}}) {
        pad.tilt(PadAxis::RightX, tilt);
        world.run();
        EXPECT_EQ(reader.s_stickDir, direction) << tilt;
    }
}

TEST(InputFlags, UpJumpsOnAPadUnlessItWasRestricted) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    bindings().tap_jumpC = true;
    Pad& pad = plugIn(0);
    // The restricted round comes first because it leaves her on the ground, ready for the one that
    // jumps. The release and its frame make the second push a new press.
    for (bool restricted : {true, false}) {
        pyxa.restrictTapJump = restricted;
        pad.buttons.set(PadButton::Up, true);
        world.run();
        EXPECT_EQ(pyxa.isJumping, !restricted);
        pad.buttons.set(PadButton::Up, false);
        world.run();
    }
}

}  // namespace
}  // namespace qp
