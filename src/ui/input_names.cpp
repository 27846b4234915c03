/*
 * Turns keys and buttons into what the player is shown: bracketed text for keyboard and mouse, an
 * icon's frame number for the gamepad. Keys go through a table of names first, then through ranges
 * of key codes, and end in a numeric name, so an unlisted key still gets a label.
 */
#include "ui/input_names.h"

#include "runtime/runtime.h"

namespace qp {
namespace {

std::string nameOf(Key key) {
    using enum Key;
    // clang-format off
    constexpr std::pair<Key, const char*> names[] = {
        {Left, "LEFT"}, {Right, "RIGHT"}, {Up, "UP"}, {Down, "DOWN"},
        {Ctrl, "CTRL"}, {Alt, "ALT"}, {Shift, "SHIFT"}, {Tab, "TAB"}, {CapsLock, "CAPS LOCK"},
        {Enter, "ENTER"}, {Backspace, "BACKSPACE"}, {Space, "SPACE"}, {Escape, "ESC"},
        {Insert, "INSERT"}, {Delete, "DELETE"}, {Home, "HOME"}, {End, "END"},
        {PageUp, "PG. UP"}, {PageDown, "PG. DOWN"}, {Pause, "PAUSE"}, {PrintScreen, "PRT. SCREEN"},
        {NumpadPlus, "N.PAD +"}, {NumpadMinus, "N.PAD -"}, {NumpadMultiply, "N.PAD *"}, {NumpadDivide, "N.PAD /"},
        {NumpadPoint, "N.PAD ."},
        {Semicolon, ";"}, {Equals, "="}, {Comma, ","}, {Minus, "-"}, {Period, "."}, {Slash, "/"}, {Backquote, "`"},
        {LeftBracket, "["}, {Backslash, "\\"}, {RightBracket, "]"}, {Quote, "'"},
    };
    // clang-format on
    for (auto [named, name] : names) {
        // A match here wins over the ranges below.
        if (named == key) return name;
    }

    const int code = static_cast<int>(key);
    const auto within = [key](Key first, Key last) { return key >= first && key <= last; };
    // The code itself becomes the character, so letter and digit keys must carry their ASCII
    // codes: 65 gives "A".
    if (within(A, Z) || within(Digit0, Digit9)) return {static_cast<char>(code)};
    if (within(Numpad0, Numpad9)) return fmt::format("N.PAD {}", code - static_cast<int>(Numpad0));
    // F1 is 0 from the start of its range, hence the 1 added.
    if (within(F1, F12)) return fmt::format("F{}", code - static_cast<int>(F1) + 1);
    return fmt::format("KEY {}", code);
}

}  // namespace

std::string keyToString(Key key) { return "[" + nameOf(key) + "]"; }

std::string mouseButtonToString(std::optional<MouseButton> button) {
    if (button == MouseButton::Left) return "[LFT. CLICK]";
    if (button == MouseButton::Right) return "[RGT. CLICK]";
    if (button == MouseButton::Middle) return "[MID. CLICK]";
    // An empty optional equals no button, so an unbound slot ends up here.
    return "[N/A]";
}

// The icon is the button's place in the table, so the table must keep the order of the icon strip:
// LeftTrigger gives 6.
int padInputToIcon(PadButton button) {
    using enum PadButton;
    constexpr PadButton byFrame[] = {FaceBottom,  FaceRight,   FaceTop,      FaceLeft,  LeftBumper,
                                     RightBumper, LeftTrigger, RightTrigger, LeftStick, RightStick};
    for (int frame = 0; frame < std::ssize(byFrame); ++frame) {
        if (byFrame[frame] == button) return frame;
    }
    // Reached by buttons outside the table, such as Select, Start or Up.
    return unknownPadIcon;
}

}  // namespace qp
