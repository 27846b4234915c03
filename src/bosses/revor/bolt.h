#pragma once

#include "enemies/attackable.h"

namespace qp {

// Lightning that hangs 288 px down from its origin, for as long as there is a drone to feed it.
struct Bolt : class_hazard {
    bool destroyOnLoop = false;  // it needs no drone, and lasts for one run of its animation
    Kind source;                 // of drone

    Bolt();
    void create() override;
    void step() override;
};

// From REVOR's own drone.
struct oRevorLightning : Bolt {
    oRevorLightning();
};

// From a stage's drone, or from another boss.
struct oRevorLightningH : Bolt {
    oRevorLightningH();
};

}  // namespace qp
