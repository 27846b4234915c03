#pragma once

#include "enemies/attackable.h"

namespace qp {

// A piston that slams down from its origin to the length it was placed at. It hurts only near the end of its stroke.
struct oCrusher : class_hazard {
    Real minScale = 0.1, maxScale = 1;
    Real expandRate = 1.2, contractRate = 0.8;  // factors on scaleY
    bool active = false;                        // on its way out, or holding there
    Real maxCooldown = 45, cooldown = 45;
    Real cooldownRate = 2;         // while it holds
    bool playerActivated = false;  // a trap: slams once, when she steps under it

    oCrusher();
    void create() override;
    void step() override;
};

}  // namespace qp
