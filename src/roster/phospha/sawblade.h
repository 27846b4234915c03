#pragma once

#include "enemies/attackable.h"

namespace qp {

// A spinning blade. A blader carries it, or it flies by itself and can then be parried.
struct oSawblade : class_hazard {
    bool move = false;  // flying
    Real spinRate = 10;
    int timer = 120;  // how long it may fly out of view

    oSawblade();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
