// Which keys and buttons do what. Input is read through these every frame, so a change takes effect at once.
#pragma once

#include <optional>

#include "runtime/input.h"
#include "runtime/world.h"

namespace qp {

// One group to a device, so that each can be put back to its defaults by itself.
struct KeyboardBindings {
    Key k_punch = Key::P, k_punch2 = Key::Z;
    Key k_dash = Key::O, k_dash2 = Key::C;
    Key k_jump = Key::Space, k_jump2 = Key::X;
    Key k_heavy = Key::I, k_heavy2 = Key::V;
    Key k_form = Key::U, k_form2 = Key::B;
    bool tap_jumpK = false;  // "UP TO JUMP"
};

struct PadBindings {
    PadButton b_punch = PadButton::FaceLeft, b_punch2 = PadButton::RightTrigger;
    PadButton b_dash = PadButton::FaceTop, b_dash2 = PadButton::LeftTrigger;
    PadButton b_jump = PadButton::FaceBottom, b_jump2 = PadButton::RightBumper;
    PadButton b_heavy = PadButton::FaceRight;
    PadButton b_form = PadButton::LeftBumper;
    bool tap_jumpC = false;
    Real stick_deadzone = 0.4;
    bool smash_stick = true;  // the right stick is a break attack
    bool form_stick = false;
    bool gpVisual = false;  // the gamepad is shown on screen
};

struct MouseBindings {
    std::optional<MouseButton> m_punch = MouseButton::Left, m_dash = MouseButton::Middle, m_heavy = MouseButton::Right;
    std::optional<MouseButton> m_jump, m_form;
    bool aim_mouse = false;
};

struct Bindings : KeyboardBindings, PadBindings, MouseBindings {};

inline Bindings& bindings() { return global<Bindings>(); }

// Back to the defaults: gamepad, keyboard, mouse, and all three. None of them saves.
inline void resetControlsC() { static_cast<PadBindings&>(bindings()) = {}; }
inline void resetControlsK() { static_cast<KeyboardBindings&>(bindings()) = {}; }
inline void resetControlsM() { static_cast<MouseBindings&>(bindings()) = {}; }
inline void resetAllControls() { bindings() = {}; }

inline constexpr Real minDeadzone = 0.1, maxDeadzone = 0.85;

// A button of that pad that went down this frame, or else a held d-pad direction.
std::optional<PadButton> gamepad_get_pressed(int slot);
// Whether somebody is using that pad right now.
bool gamepad_is_active(int slot);

}  // namespace qp
