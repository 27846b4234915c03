#pragma once

#include "core/active.h"
#include "ui/touch/layout.h"

namespace qp {

// Buttons and a stick on the screen, which act as the default keys. It has a small editor for their layout.
// It comes with the first touch and stays for good.
struct obj_mobilecontrols : class_system, TouchLayout {
    int edit = 0;  // presses of the editor's button: the first opens it, the third saves and closes
    Real analog_center_x, analog_center_y;  // the top-left corner of the stick's nub

    void create() override;
    void roomStart() override;
    void step() override;
    void drawScreen() override;
};

// Makes the overlay if a finger is on the screen and there is none yet.
void offerTouchControls();

}  // namespace qp
