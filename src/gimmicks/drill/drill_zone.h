#pragma once

#include "core/active.h"

namespace qp {

// Ground that is solid until she dashes into it, and then drills through.
struct oDrillZone : Zone {
    // PENDING oDrillZone: its look and step.
};

}  // namespace qp
