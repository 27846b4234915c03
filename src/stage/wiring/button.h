#pragma once

#include "enemies/attackable.h"

namespace qp {

// Powers its wire for a while after a hit or a blast, and for as long as a crate rests on it.
// Unturned, it is mounted on a wall to its right and pressed from the left.
struct oButton : class_attackable {
    bool active = false;  // pressed
    Real maxTimer = 90, timer;

    oButton();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
