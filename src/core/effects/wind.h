#pragma once

#include "core/active.h"

namespace qp {

// Gusts that blow across the screen while the player is in a wind current.
struct fx_wind : class_active {
    struct Streak {
        Real x, y, velX, velY;
        Real angle, size, alpha;
        int duration;
    };

    std::vector<Streak> spriteList;
    bool deactive = false;  // dies away for good
    int windCD = 0;

    fx_wind();
    void step() override;
    void drawScreen() override;
};

}  // namespace qp
