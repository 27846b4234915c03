/*
 * Turns the steering and button counts gathered since the last call into key states, using up one
 * frame of each press.
 */
#include "drive/autopilot/hands.h"

#include "ui/bindings.h"

namespace qp::drive {

void Hands::apply(Input::Keys& keyboard) {
    keyboard.set(Key::Left, x_ < 0);
    keyboard.set(Key::Right, x_ > 0);
    keyboard.set(Key::Up, y_ < 0);
    keyboard.set(Key::Down, y_ > 0);
    steer(0);

    const auto work = [&](Button& button, Key key) {
        // After a one-frame press this stays true with the count at 0, so new presses are refused
        // until the next call lifts the key.
        button.down = button.framesLeft > 0;
        button.framesLeft -= button.down;
        keyboard.set(key, button.down);
    };
    work(jump_, bindings().k_jump2);
    work(dash_, bindings().k_dash2);
    work(attack_, bindings().k_punch2);
    work(heavy_, bindings().k_heavy2);
    work(confirm_, Key::Enter);
    work(pause_, Key::Escape);
}

}  // namespace qp::drive
