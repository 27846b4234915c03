#include "ui/bindings.h"

namespace qp {

std::optional<PadButton> gamepad_get_pressed(int slot) {
    using enum PadButton;
    for (PadButton button : {FaceBottom, FaceRight, FaceLeft, FaceTop, LeftBumper, LeftTrigger, RightBumper,
                             RightTrigger, LeftStick, RightStick, Start, Select}) {
        if (padPressed(slot, button)) return button;
    }
    for (PadButton direction : {Up, Right, Left, Down}) {
        if (padHeld(slot, direction)) return direction;
    }
    return std::nullopt;
}

bool gamepad_is_active(int slot) {
    if (!padConnected(slot)) return false;
    if (gamepad_get_pressed(slot)) return true;
    // A little more than counts as a direction, so that a drifting stick does not steal the game from the keyboard.
    const Real tilt = bindings().stick_deadzone + 0.05;
    for (PadAxis axis : {PadAxis::RightX, PadAxis::RightY, PadAxis::LeftX, PadAxis::LeftY}) {
        if (abs(padAxis(slot, axis)) > tilt) return true;
    }
    return false;
}

}  // namespace qp
