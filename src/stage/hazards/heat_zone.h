#pragma once

#include "core/active.h"

namespace qp {

// Air so hot that it takes her dashes, and none comes back. The player's own checks switch the heat layers.
struct oHeatZone : Zone {
    bool hazardZone = false;  // too hot to be in at all: it sends her back like a pit

    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
