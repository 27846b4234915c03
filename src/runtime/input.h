#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "runtime/real.h"

namespace qp {

// The numbers of these four enums are kept in the players' configuration files. Any number below 256 is a key.
// clang-format off
enum class Key {
    Backspace = 8, Tab, Enter = 13, Shift = 16, Ctrl, Alt, Pause, CapsLock, Escape = 27,
    Space = 32, PageUp, PageDown, End, Home, Left, Up, Right, Down, PrintScreen = 44, Insert, Delete,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Numpad0 = 96, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    NumpadMultiply, NumpadPlus, NumpadMinus = 109, NumpadPoint, NumpadDivide,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Semicolon = 186, Equals, Comma, Minus, Period, Slash, Backquote,
    LeftBracket = 219, Backslash, RightBracket, Quote,
};
enum class MouseButton { Left = 1, Right, Middle };
enum class PadButton {
    FaceBottom = 32769, FaceRight, FaceLeft, FaceTop, LeftBumper, RightBumper, LeftTrigger, RightTrigger,
    Select, Start, LeftStick, RightStick, Up, Down, Left, Right,
};
enum class PadAxis { LeftX = 32785, LeftY, RightX, RightY };
// clang-format on

inline constexpr int padSlots = 12;

struct ScreenPoint {
    Real x, y;
};

// Input is a snapshot taken at the start of the frame: every reader sees the same, and nobody consumes it.
// "Held" includes the frame of the press, even when the release came in that same frame.
// A code or a slot that does not exist is never down.
bool keyHeld(Key key);
bool keyPressed(Key key);
bool keyReleased(Key key);
bool anyKeyHeld();
bool anyKeyPressed();
// The most recent press, however long ago.
std::optional<Key> lastKey();

// The first finger on a touch screen counts as the mouse with its left button.
bool mouseHeld(MouseButton button);
bool mousePressed(MouseButton button);
bool mouseReleased(MouseButton button);
bool anyMouseHeld();
bool anyMousePressed();
std::optional<MouseButton> lastMouseButton();
ScreenPoint mouseOnScreen();

bool padConnected(int slot);
bool padHeld(int slot, PadButton button);
bool padPressed(int slot, PadButton button);
bool padReleased(int slot, PadButton button);
// From -1 (left, up) to 1, with no dead zone.
Real padAxis(int slot, PadAxis axis);

// Makes a rectangle of screen space act as a key while a finger or the left mouse button is on it.
// It lasts until it is cleared or the room ends.
void addVirtualKey(Key key, Real x, Real y, Real width, Real height);
void clearVirtualKeys();

// A row of buttons, numbered from `first`. Changes gather between frames and show together at the next latch.
template <class Code, Code first, int count>
class Buttons {
public:
    void set(Code code, bool down) {
        if (!exists(code) || down_[index(code)] == down) return;
        down_[index(code)] = down;
        (down ? wentDown_ : wentUp_).set(index(code));
        if (down) newest_ = code;
    }
    void releaseAll() {
        wentUp_ |= down_;
        down_.reset();
    }
    void latch() {
        held_ = down_ | wentDown_;
        pressed_ = wentDown_;
        released_ = wentUp_;
        last_ = newest_;
        wentDown_.reset();
        wentUp_.reset();
    }

    // As last set, whether latched or not.
    bool isDown(Code code) const { return exists(code) && down_[index(code)]; }

    bool held(Code code) const { return exists(code) && held_[index(code)]; }
    bool pressed(Code code) const { return exists(code) && pressed_[index(code)]; }
    bool released(Code code) const { return exists(code) && released_[index(code)]; }
    bool anyHeld() const { return held_.any(); }
    bool anyPressed() const { return pressed_.any(); }
    std::optional<Code> last() const { return last_; }

private:
    static unsigned index(Code code) { return static_cast<unsigned>(code) - static_cast<unsigned>(first); }
    static bool exists(Code code) { return index(code) < count; }

    std::bitset<count> down_, wentDown_, wentUp_, held_, pressed_, released_;
    std::optional<Code> newest_, last_;
};

struct Pad {
    bool connected = false;
    Buttons<PadButton, PadButton::FaceBottom, 16> buttons;
    std::array<Real, 4> axes;

    void tilt(PadAxis axis, Real amount);
    void unplug();
};

// The state of the devices. The platform, the driver and tests write it between frames.
struct Input {
    using Keys = Buttons<Key, Key{0}, 256>;
    struct VirtualKey {
        Key key;
        Real x, y, width, height;
    };

    Keys keyboard;
    Buttons<MouseButton, MouseButton::Left, 3> mouse;
    ScreenPoint mousePosition;
    std::vector<ScreenPoint> fingers;
    std::array<Pad, padSlots> pads;

    std::vector<VirtualKey> virtualKeys;
    Keys touchedKeys;
    std::optional<Key> lastKey;

    // Takes the frame's snapshot.
    void latch();
};

}  // namespace qp
