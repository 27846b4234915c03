#pragma once

#include "core/active.h"

namespace qp {

// Throws her the way it points: up at angle 0, and any of eight ways when turned. Its origin is the middle of its top.
struct oSpring : class_active {
    Real strength = 24;  // her speed and her push together
    int xDir = 0, yDir = -1;
    bool active = false;  // it has fired and is not ready again

    oSpring();
    void create() override;
    void step() override;

    // Only the spring's own part of a launch, for whatever else bounces off it.
    void fire();
};

}  // namespace qp
