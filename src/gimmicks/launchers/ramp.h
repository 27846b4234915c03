#pragma once

#include "gimmicks/above_time_stop.h"

namespace qp {

// Throws her high and far when she runs over it: to the right, or mirrored to the left.
struct oRamp : AboveTimeStop {
    Real cooldown;
    bool forceDecel = false;  // she comes out of the flight slowing to a walk

    oRamp();
    void step() override;
};

}  // namespace qp
