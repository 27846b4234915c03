#pragma once

#include "core/active.h"

namespace qp {

// Air so hot that no dash comes back in it.
struct oHeatZone : Zone {
    // PENDING oHeatZone: its fields, create and step. The player's own checks switch the heat layers.
};

}  // namespace qp
