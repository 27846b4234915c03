// A menu is data: pages of rows, each a label and one kind of control.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/rooms.h"
#include "runtime/input.h"

namespace qp {

enum MenuPageID {
    MENU_PAGE_MAIN,
    MENU_PAGE_FILE,
    MENU_PAGE_FILE_DELETE,
    MENU_PAGE_FILE_DELETE_CONFIRM,
    MENU_PAGE_OPTIONS,
    MENU_PAGE_CONTROLS,
    MENU_PAGE_KEYBOARD,
    MENU_PAGE_MOUSE,
    MENU_PAGE_GAMEPAD,
    MENU_PAGE_GAMEPAD_SETTINGS,
    MENU_PAGE_AUDIO,
    MENU_PAGE_VIDEO,
    MENU_PAGE_PAUSE,
    MENU_PAGE_SAVE_FILES,
    MENU_PAGE_ACCESSIBILITY,
    MENU_PAGE_MISC,
    MENU_PAGE_ACHIEVEMENTS,
    MENU_PAGE_EXTRAS,
    MENU_PAGE_TIPS,

    // These are filled only by the kind of menu that shows them.
    MENU_PAGE_TRAINING,
    MENU_PAGE_SHOP,
    MENU_PAGE_SHOP_UPGRADES,
    MENU_PAGE_SHOP_PERKS,
    MENU_PAGE_SHOP_COLORS,
    MENU_PAGE_SHOP_TRAILS,
    MENU_PAGE_DEV_LEVELS,
    MENU_PAGE_HUB_SELECT,
    MENU_PAGE_LEVEL_SELECT,
    MENU_PAGE_MODES,
    MENU_PAGE_MODE_CONFIRM,
    MENU_PAGE_ORIGIN_LEVELS,
    MENU_PAGE_SCENES,

    MENU_PAGE_COUNT,
};

// Rows that show a setting point at the setting itself, so they are right whoever changes it.
namespace row {

// Only something to read, or to be handled by its own menu.
struct Plain {};

// It may rebuild its page, or destroy its menu.
struct Action {
    std::function<void()> run;
};

struct Link {
    MenuPageID target;
};

// Slides to a room.
struct Exit {
    Room destination;
};

// Confirm takes hold of it, and then left and right move it.
struct Slider {
    const Real* value;
    std::function<void(Real)> change;
    Real minimum = 0, maximum = 1;
};

struct Toggle {
    bool* setting;
    std::function<void()> flip;  // only where there is more to do than to flip the setting
    bool inverted = false;       // it reads "ON" while the setting is false

    bool isOn() const { return *setting != inverted; }
};

// Left and right only browse; confirm chooses.
struct Cycle {
    std::vector<std::string> options;
    int index;
    std::function<void(int)> choose;
};

// One action's inputs on one device. Confirm waits for a new one for the slot under the cursor.
struct Binding {
    using Slot = std::variant<Key*, PadButton*, std::optional<MouseButton>*>;
    std::vector<Slot> slots;
};

}  // namespace row

struct MenuRow {
    std::string label;
    std::variant<row::Plain, row::Action, row::Link, row::Exit, row::Slider, row::Toggle, row::Cycle, row::Binding>
        control;
    bool offered = true;  // judged once, when its page is built

    // Null if the row is of another type.
    template <class Control>
    Control* as() {
        return std::get_if<Control>(&control);
    }
    template <class Control>
    const Control* as() const {
        return std::get_if<Control>(&control);
    }
};

using MenuPage = std::vector<MenuRow>;

// Keeps the rows that are on offer. At least one must always be.
inline MenuPage setupMenuPage(MenuPage rows) {
    std::erase_if(rows, [](const MenuRow& candidate) { return !candidate.offered; });
    return rows;
}

// As the last row of a page, this is also where the back key leads.
inline constexpr std::string_view backLabel = "BACK";
inline MenuRow backTo(MenuPageID page) { return {std::string(backLabel), row::Link{page}}; }

}  // namespace qp
