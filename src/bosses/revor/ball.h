#pragma once

#include "enemies/attackable.h"

namespace qp {

// REVOR's ball of lightning, which flies to the left.
struct oRevorBall : class_hazard, class_projHazard {
    Real baseSpeed = 5;
    Real timer = 180;
    bool bounces = false;  // otherwise it rolls on where it lands

    oRevorBall();
    void create() override;
    void step() override;
};

// The same as a stage's hazard: it hangs where it is placed, or with any `grav` bounces there for ever.
struct oRevorBallH : class_hazard {
    oRevorBallH();
    void create() override;
    void step() override;
};

}  // namespace qp
