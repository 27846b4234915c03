// Where the touch controls stand, and the file that remembers it.
#pragma once

#include <string_view>

#include "runtime/real.h"

namespace qp {

inline constexpr std::string_view touchLayoutFileName = "touchconfig.ini";

// Positions are top-left corners on the screen.
struct TouchLayout {
    static constexpr Real minScale = 1, maxScale = 4, minOpacity = 0.1;

    Real zx = 1080, zy = 580;  // attack
    Real xx = 1150, xy = 480;  // jump
    Real cx = 1200, cy = 380;  // dash
    Real yx = 980, yy = 580;   // break attack
    Real ux = 880, uy = 580;   // special
    Real ex = 40, ey = 40;     // pause
    Real enx = 740, eny = 40;  // confirm
    Real rx = 640, ry = 88;    // confirm, with a picture, clear of the timer
    Real ax = 1000, ay = 40;   // the editor
    Real analog_posx = -42, analog_posy = 232.5;

    Real button_scale = 4, analog_scale = 4.5;
    Real joystick_type = 0;
    Real controls_opacity = 0.5;
};

// What the editor's reset button gives.
inline constexpr TouchLayout compactTouchLayout{510, 340, 560, 280, 610, 220, 710, 340,   210, 340, 5, 30,
                                                510, 400, 610, 30,  510, 30,  -42, 232.5, 3,   3.3, 0, 0.5};

// A value that the file lacks keeps its default, and one that is out of range is brought into it.
TouchLayout loadTouchLayout();
void saveTouchLayout(const TouchLayout& layout);

}  // namespace qp
