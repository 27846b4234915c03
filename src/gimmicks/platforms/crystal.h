#pragma once

#include "stage/props/break_gate.h"

namespace qp {

// A block of crystal that falls, rides belts and can be stood on. A crusher or the meteor spin shatters it.
struct oPlatCrystal : oBreakGate {
    Real solidTimer = 10;  // until it turns solid again

    oPlatCrystal();
    void create() override;
    void step() override;
};

}  // namespace qp
