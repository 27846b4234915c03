// Ground to drill through, and what steers the drill.
#pragma once

#include "core/active.h"
#include "core/effects/trail.h"

namespace qp {

// Ground that is solid until she dashes into it, and then drills through.
struct oDrillZone : class_active {
    Real distTravel;  // for ground that travels and loops, as under the construct

    oDrillZone();
    void create() override;
    void step() override;
    void draw() override;
};

// An area that makes her drill, and fixes her direction on each axis that is not 0 until the drill ends.
struct oForceDrill : Zone {
    int xDir = 0, yDir = -1;
    bool ignoreMomentum = false;

    void step() override;
};

// A lid over drillable ground. It lets her out from below, and shuts when she falls back onto it.
struct oDrillBarrier : class_active {
    bool forceSolid = false;  // shuts it for one step

    oDrillBarrier();
    void step() override;
};

// The tunnel that she leaves, which caves in after two seconds.
struct fx_drillTrail : fx_layeredTrail {
    void create() override;
};

}  // namespace qp
