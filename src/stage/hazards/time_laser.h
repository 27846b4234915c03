#pragma once

#include "enemies/attackable.h"

namespace qp {

// A harmless gate that keeps its colours in stopped time.
struct TimeGate : class_hazard {
    void create() override;
    void drawScreen() override;
};

// Dashing through it along its angle stops time for three seconds, or winds a running stop up again.
struct oTimeLaser : TimeGate {
    static constexpr int maxCooldown = 30;

    int cooldown = maxCooldown;  // frames of unbroken hitstop before a level dash can renew a stop

    oTimeLaser();
    void step() override;
};

// Starts time again as she passes.
struct oTimeLaser_end : TimeGate {
    oTimeLaser_end();
    void step() override;
};

}  // namespace qp
