#pragma once

#include "enemies/attackable.h"

namespace qp {

// A clone of Soma's drill in her ultimate. A level one races along her lane behind her and is gone once it has spent a
// moment out of view; a rising one comes up through the floor after her and fades as it reaches her.
struct oSomaDrillClone : class_hazard {
    bool active = false;  // nothing happens until its maker says
    Real initDelay = 42, maxInitDelay = 42;
    Real baseSpeed = 30;
    bool ultVer = false;  // the rising one
    Real cleanupTime = 15;
    Real frames = 0;

    oSomaDrillClone();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
