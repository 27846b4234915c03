#pragma once

#include "enemies/attackable.h"

namespace qp {

// The sun of her ultimate. It hangs where her orb burst, keeps the heat zones burning, fires four bursts of eight beams
// about itself, and then shrinks behind a wide warning into the beam that ends her ultimate.
struct oZizuUltBall : class_hazard {
    bool active = false;
    Real duration = 180;                   // of the bursts
    Real maxCooldown = 40, cooldown = 40;  // to the next burst
    int ammo = 0;                          // bursts fired
    Real baseSize = 2.25;                  // its size flickers about this
    Real maxEndTimer = 75, endDelay = 75;
    Real homeX, homeY;

    oZizuUltBall();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
