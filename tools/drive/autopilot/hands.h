#pragma once

#include "runtime/input.h"

namespace qp::drive {

// Turns what the autopilot wants in this frame into keys. Whatever it does not ask for is let go.
class Hands {
public:
    // Each -1, 0 or 1; down is positive.
    void steer(int x, int y = 0) { x_ = x, y_ = y; }
    // A press needs a frame with the key up before it, so these do nothing while the last one is still down.
    void jump(int holdFrames = fullJump) { press(jump_, holdFrames); }
    void dash() { press(dash_, 1); }
    void attack() { press(attack_, 1); }
    void breakAttack() { press(heavy_, 1); }
    void confirm() { press(confirm_, 1); }
    void pause() { press(pause_, 1); }
    void endJump() { jump_.framesLeft = 0; }

    void apply(Input::Keys& keyboard);

    static constexpr int fullJump = 22, hop = 4;

private:
    struct Button {
        int framesLeft = 0;
        bool down = false;
    };
    static void press(Button& button, int frames) {
        if (!button.down) button.framesLeft = frames;
    }

    int x_ = 0, y_ = 0;
    Button jump_, dash_, attack_, heavy_, confirm_, pause_;
};

}  // namespace qp::drive
