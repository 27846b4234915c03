// Areas that take one of the player's abilities away for as long as she is inside.
#pragma once

#include "core/active.h"

namespace qp {

struct zoneDashDisable : Zone {
    void step() override;
};

// No hyper flight.
struct zoneFlightDisable : Zone {
    void step() override;
};

// Slows her to a walk.
struct zoneMomentumCancel : Zone {
    void step() override;
};

}  // namespace qp
