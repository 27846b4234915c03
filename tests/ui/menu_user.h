/*
 * Lets a test work a paged menu as a player does, by key or pad presses and row labels. A MenuUser
 * holds a reference to the test's world and runs its frames itself, so each press has been dealt
 * with when the call returns. choose builds on pointAt, which waits for the menu to take input,
 * walks the cursor to the label and leaves the confirm to its caller.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/core.h"
#include "progress/records.h"
#include "support/fixture.h"
#include "ui/menu/menu.h"

namespace qp {

inline constexpr std::string_view smallRoom = R"(
    #..............#
    #..............#
    #..............#
    #..............#
    #......P.......#
    ################)";

inline void markCleared(std::initializer_list<Room> stages) {
    for (Room stage : stages) records().levelMap.setFlag(levelKey(stage, "-clear"), true);
}

// Somebody at a menu, who has nothing but the keyboard or a gamepad.
struct MenuUser {
    TestWorld& world;
    bool byPad = false;

    static oMenuPaged& menu() { return the<oMenuPaged>(); }
    static std::vector<std::string> labels() {
        std::vector<std::string> labels;
        for (const MenuRow& entry : menu().rows()) labels.push_back(entry.label);
        return labels;
    }

    void press(Key key) {
        world.tap(key);
        world.run();
    }
    void press(PadButton button) {
        Pad& pad = global<Input>().pads[0];
        pad.connected = true;
        // One frame down and one frame up, so that two presses in a row count as two and not as
        // one long hold.
        for (bool down : {true, false}) {
            pad.buttons.set(button, down);
            world.run();
        }
    }
    void press(Key key, PadButton button) { byPad ? press(button) : press(key); }
    void confirm() { press(Key::Enter, PadButton::FaceBottom); }
    void back() { press(Key::Backspace, PadButton::FaceRight); }
    void right() { press(Key::Right, PadButton::Right); }
    void next() { menu().horizontal ? right() : press(Key::Down, PadButton::Down); }

    void waitForMenu() {
        world.runUntil([] { return any<oMenuPaged>() && menu().mControl; });
    }
    void pause() {
        press(Key::Escape, PadButton::Start);
        waitForMenu();
    }
    void pointAt(std::string_view label) {
        waitForMenu();
        // Takes at most as many steps as there are rows, one full round, so a label that is not
        // there fails the assertion below instead of looping forever.
        for (size_t left = menu().rows().size(); left > 0 && menu().cursorRow().label != label; --left) next();
        ASSERT_EQ(menu().cursorRow().label, label);
    }
    // Confirms each of these rows in turn.
    void choose(std::convertible_to<std::string_view> auto... path) { ((pointAt(path), confirm()), ...); }

    // Empty unless the curtain is on its way to another room, so it must be asked before that room
    // is entered.
    static std::optional<Room> headingFor() {
        const oTrans& curtain = the<oTrans>();
        return curtain.mode == TRANS_MODE_GOTO_ROOM ? std::optional(curtain.target) : std::nullopt;
    }
};

}  // namespace qp
