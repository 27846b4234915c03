/*
 * Builds the pages on which controls are set and runs the wait for a new input. The rows point
 * straight into the shared bindings, so a stored input is at once the one in use and the one
 * saved. confirmBinding starts or stops the wait by flipping mSelected; while it is set, the menu
 * calls menuInputPages every step, which hands the slot under the cursor to Capture. The
 * controller flag says which device is in use, and decides which page of a pair is shown.
 */
#include "ui/menu/controls.h"

#include "sound/common.h"
#include "ui/bindings.h"
#include "ui/config.h"

namespace qp {
namespace {

// The row keeps both a pointer and a reference to the setting, which must therefore outlive it.
// Because flip is given, the menu calls it instead of turning the setting over itself, and so the
// change gets saved.
row::Toggle savedToggle(bool& setting) {
    return {&setting, [&setting] {
                setting = !setting;
                SaveControlConfig();
            }};
}

// The slider calls this on each step that a direction is held, so the config is saved on every one
// of them.
void padSetDeadzone(Real deadzone) {
    bindings().stick_deadzone = clamp(deadzone, minDeadzone, maxDeadzone);
    SaveControlConfig();
}

// The addresses of the slots are kept, and their pointer type later picks the Capture overload:
// key, pad button or mouse button.
MenuRow bindingRow(std::string label, auto&... inputs) { return {std::move(label), row::Binding{{&inputs...}}}; }

// True if it passes. The menus and steering need their keys, and the three main actions share theirs with nothing.
bool checkIllegalKey(Key key) {
    using enum Key;
    // Read afresh on each call, so a key is free again as soon as its main action has moved
    // elsewhere. Break and super attack are not in the list and may share a key.
    const KeyboardBindings& keys = bindings();
    for (Key taken : {PrintScreen, Escape, Enter, Left, Up, Right, Down, W, S, A, D, keys.k_dash, keys.k_dash2,
                      keys.k_jump, keys.k_jump2, keys.k_punch, keys.k_punch2}) {
        if (key == taken) return false;
    }
    return true;
}

// True if it passes.
bool checkIllegalButton(PadButton button) {
    // This leans on the order of PadButton: Up and whatever follows it is refused.
    return button < PadButton::Up && button != PadButton::Select && button != PadButton::Start;
}

// Each gives true once the wait is over.
struct Capture {
    oMenuPaged& self;

    bool operator()(Key* slot) const {
        // confirmBinding and dynamicControlsMenus go by this flag, so it is held on the keyboard's
        // side during the wait.
        self.controller = false;
        if (!anyKeyPressed()) return false;
        const Key key = *lastKey();
        if (checkIllegalKey(key)) return store(*slot, key);
        // A main action's own key counts as taken, so pressing it again fails the check above. It
        // ends the wait here with nothing changed.
        if (key == *slot) {
            playSound(snPunchAbsorbed);
            return true;
        }
        if (key != Key::Enter) playSoundIfIdle(snHit);
        return false;
    }

    bool operator()(PadButton* slot) const {
        const std::optional<PadButton> button = gamepad_get_pressed(self.gamepadIndex);
        if (!self.controller || !button) return false;
        if (checkIllegalButton(*button)) return store(*slot, *button);
        playSoundIfIdle(snHit);
        return false;
    }

    bool operator()(std::optional<MouseButton>* slot) const {
        self.controller = false;
        // The last button is only read once a press is certain. There is no check for buttons in
        // use, so two actions may share one.
        return anyMousePressed() && store(*slot, lastMouseButton());
    }

    template <class Input>
    static bool store(Input& slot, Input input) {
        // Compared before the slot is overwritten, so the sound marks a real change. The wait ends
        // either way.
        if (slot != input) playSound(snRestore);
        slot = input;
        SaveControlConfig();
        return true;
    }
};

}  // namespace

void initControlMenus(oMenuPaged& self) {
    Bindings& b = bindings();
    // The HTML build skips the page with the save and reset rows. The back row has to stay last on
    // its page, since goBack looks for it there.
    const MenuRow back = backTo(game().htmlBuild ? MENU_PAGE_OPTIONS : MENU_PAGE_CONTROLS);

    self.menuPages[MENU_PAGE_CONTROLS] = {
        {"SET CONTROLS", row::Link{MENU_PAGE_KEYBOARD}},
        {"SAVE CONTROLS", row::Action{SaveControlConfig}},
        {"RESET ALL CONTROLS", row::Action{resetAllControls}},
        backTo(MENU_PAGE_OPTIONS),
    };
    self.menuPages[MENU_PAGE_KEYBOARD] = {
        bindingRow("PUNCH", b.k_punch, b.k_punch2),
        bindingRow("DASH", b.k_dash, b.k_dash2),
        bindingRow("JUMP", b.k_jump, b.k_jump2),
        bindingRow("BREAK ATTACK", b.k_heavy, b.k_heavy2),
        bindingRow("SUPER ATTACK", b.k_form, b.k_form2),
        {"MOUSE SETTINGS", row::Link{MENU_PAGE_MOUSE}},
        {"UP TO JUMP", savedToggle(b.tap_jumpK)},
        {"DEFAULTS", row::Action{resetControlsK}},
        back,
    };
    // It leads back to the pad page, which the keyboard turns into its own.
    self.menuPages[MENU_PAGE_MOUSE] = {
        bindingRow("PUNCH", b.m_punch),
        bindingRow("DASH", b.m_dash),
        bindingRow("JUMP", b.m_jump),
        bindingRow("BREAK ATTACK", b.m_heavy),
        bindingRow("SUPER ATTACK", b.m_form),
        {"CLEAR BUTTONS", row::Action{resetControlsM}},
        backTo(MENU_PAGE_GAMEPAD),
    };
    // Break and super attack have one slot here but two on the keyboard page, which is why
    // confirmBinding limits the column.
    self.menuPages[MENU_PAGE_GAMEPAD] = {
        bindingRow("PUNCH", b.b_punch, b.b_punch2), bindingRow("DASH", b.b_dash, b.b_dash2),
        bindingRow("JUMP", b.b_jump, b.b_jump2),    bindingRow("BREAK ATTACK", b.b_heavy),
        bindingRow("SUPER ATTACK", b.b_form),       {"MORE SETTINGS", row::Link{MENU_PAGE_GAMEPAD_SETTINGS}},
        {"DEFAULTS", row::Action{resetControlsC}},  back,
    };
    self.menuPages[MENU_PAGE_GAMEPAD_SETTINGS] = {
        {"UP TO JUMP", savedToggle(b.tap_jumpC)},
        {"STICK DEADZONE", row::Slider{&b.stick_deadzone, padSetDeadzone, minDeadzone, maxDeadzone}},
        backTo(MENU_PAGE_GAMEPAD),
    };
}

// The four pages must stand together in MenuPageID, with the keyboard's first and the gamepad
// settings last.
bool isBindingsPage(MenuPageID page) { return page >= MENU_PAGE_KEYBOARD && page <= MENU_PAGE_GAMEPAD_SETTINGS; }

void dynamicControlsMenus(oMenuPaged& self) {
    constexpr std::pair<MenuPageID, MenuPageID> twins[] = {{MENU_PAGE_KEYBOARD, MENU_PAGE_GAMEPAD},
                                                           {MENU_PAGE_MOUSE, MENU_PAGE_GAMEPAD_SETTINGS}};
    for (auto [byKeys, byPad] : twins) {
        // Pages outside the two pairs are left alone.
        if (self.page == byKeys || self.page == byPad) self.page = self.controller ? byPad : byKeys;
    }
}

void confirmBinding(oMenuPaged& self) {
    // The pad may only bind on its own page, and the keyboard or mouse only on the others.
    // Confirming with the pad on the mouse page, for example, leads back to previousPage and drops
    // the wait.
    if (self.controller != (self.page == MENU_PAGE_GAMEPAD)) {
        playSound(snHit);
        self.page = self.previousPage;
        self.mSelected = false;
        return;
    }
    // The cursor may have come from a row with more slots in this very step.
    self.mInputCursor = min(self.mInputCursor, static_cast<int>(self.cursorRow().as<row::Binding>()->slots.size()) - 1);
    self.mSelected = !self.mSelected;
}

// The column needs no check here: confirmBinding has limited it, and the menu doesn't scroll or
// browse while mSelected is set.
void menuInputPages(oMenuPaged& self, const row::Binding& binding) {
    if (!std::visit(Capture{self}, binding.slots[self.mInputCursor])) return;
    self.mSelected = false;
    // The menu's step reads these flags right after this call. Left set, they would confirm the
    // row again or leave the page.
    self.key_confirm = self.key_back = false;  // the press is spent
}

}  // namespace qp
