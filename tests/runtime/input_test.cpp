/*
 * Changes raw key and finger state by hand, runs frames of a bare game and checks which edges the
 * key queries then report. New input shows only after the next run, so the order is always change,
 * run, read.
 */
#include "runtime/bare_world.h"

namespace qp {
namespace {

void setKey(Key key, bool down) { global<Input>().keyboard.set(key, down); }

// Pressed, held, released.
std::string edges(Key key) {
    return {keyPressed(key) ? 'P' : '-', keyHeld(key) ? 'H' : '-', keyReleased(key) ? 'R' : '-'};
}

TEST(Input, EdgesLastOneFrameAndNoPressIsTooShortToSee) {
    BareWorld game;
    // The comma runs the frame first, so the edges read are those of the new frame.
    const auto next = [&] { return game.run(), edges(Key::Z); };
    setKey(Key::Z, true);
    EXPECT_EQ(edges(Key::Z), "---");
    EXPECT_EQ(next(), "PH-");
    setKey(Key::Z, true);
    EXPECT_EQ(next(), "-H-");
    setKey(Key::Z, false);
    EXPECT_EQ(next(), "--R");

    // Down and up between two frames still give one frame with all three flags.
    setKey(Key::Z, true);
    setKey(Key::Z, false);
    EXPECT_EQ(next(), "PHR");
    EXPECT_EQ(next(), "---");
    EXPECT_EQ(lastKey(), Key::Z);
}

TEST(Input, CodesFromADamagedFileAreNeverDown) {
    BareWorld game;
    for (int code : {-4, 256, 1 << 30}) {
        setKey(Key{code}, true);
        game.run();
        EXPECT_EQ(edges(Key{code}), "---");
        EXPECT_FALSE(mouseHeld(MouseButton{code}));
        EXPECT_FALSE(padHeld(0, PadButton{code}));
        EXPECT_FALSE(padHeld(code, PadButton::Start));
    }
}

TEST(Input, FingersPressVirtualKeysUntilTheRoomEnds) {
    BareWorld game;
    addVirtualKey(Key::Up, 0, 0, 300, 100);
    addVirtualKey(Key::Left, 0, 0, 100, 300);
    addVirtualKey(Key::X, 1000, 500, 100, 100);

    // The first finger lies in both Up and Left, which overlap from 0 to 100 each way.
    global<Input>().fingers = {{50, 50}, {1050, 550}};
    game.run();
    for (Key key : {Key::Up, Key::Left, Key::X}) EXPECT_EQ(edges(key), "PH-");

    // At y 200 the finger is below Up's 100 but within Left's 300.
    global<Input>().fingers = {{50, 200}};
    clearVirtualKeys();
    addVirtualKey(Key::Left, 0, 0, 100, 300);
    game.run();
    EXPECT_EQ(edges(Key::Up), "--R");
    EXPECT_EQ(edges(Key::Left), "-H-") << "laying an area anew under a finger is no fresh press";

    // The finger stays down, so this release comes from the area going with its room.
    restartRoom();
    game.run(2);
    EXPECT_EQ(edges(Key::Left), "--R");
}

}  // namespace
}  // namespace qp
