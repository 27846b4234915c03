#pragma once

#include "gimmicks/above_time_stop.h"

namespace qp {

// Arrows on a rail or on the ground that send her off at top speed: to the right, or mirrored to the left.
struct oRailBooster : AboveTimeStop {
    static constexpr Real maxCooldown = 30;

    Real cooldown = maxCooldown;

    oRailBooster();
    void step() override;
};

}  // namespace qp
