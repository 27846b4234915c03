#pragma once

#include "enemies/attackable.h"

namespace qp {

// Spins on the spot until it is started, and then rolls for good, through walls, from marker to marker.
struct oSpikewheel : class_attackable {
    bool move = false;
    Real baseSpeed = 5;
    Real direction;
    Real spinSense = 1;  // how much of its heading is to the right

    oSpikewheel();
    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;
};

// Starts every wheel under it when the player touches it.
struct oSpikewheel_activate : Zone {
    void step() override;
};

// Turns a rolling wheel along its own angle.
struct oSpikewheel_redirect : Zone {};

}  // namespace qp
