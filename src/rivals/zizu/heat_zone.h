#pragma once

#include "core/active.h"

namespace qp {

// A stretch of Zizu's arena that, while armed, takes every dash from a player without the flame shield.
struct oHeatZoneZizu : Zone {
    bool active = false;
    Real activeTimer = 9;  // counts only while armed

    oHeatZoneZizu();
    void step() override;
    void draw() override;
};

}  // namespace qp
