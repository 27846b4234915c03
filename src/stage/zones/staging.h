// Areas that set a stage's scenery going as the player passes. Those that rooms do not tune are in staging.cpp alone.
#pragma once

#include "core/active.h"

namespace qp {

// Sets how fast the ground of Hexane's first act runs under her: 0 stops it, 2 doubles it.
struct trigHXA1Scrolling : Zone {
    Real activeCoeff = 1;

    void step() override;
};

}  // namespace qp
