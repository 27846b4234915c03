#pragma once

#include "stage/hazards/beams.h"

namespace qp {

// A column of water that comes down from its origin, slowly at first, and pours for a second and a half.
struct oWaterBossFall : Stream {
    oWaterBossFall();
    void step() override;
};

}  // namespace qp
