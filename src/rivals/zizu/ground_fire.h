#pragma once

#include "enemies/attackable.h"

namespace qp {

// A carpet of flames. Its scaleX is its length in tiles: to the left of its x, or to the right if negative.
struct oZizuFire : class_hazard {
    static constexpr Real maxEndTimer = 15;

    Real duration = 30;           // of burning; its maker may keep it up
    Real endTimer = maxEndTimer;  // of dying down afterwards

    oZizuFire();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

}  // namespace qp
