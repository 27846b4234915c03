#pragma once

#include "enemies/attackable.h"

namespace qp {

// An enemy that nothing can beat, so that it can be knocked about for ever.
struct oBasketball : class_enemy {
    Real angle;  // for drawing only

    oBasketball();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override {}
};

// Swallows basketballs and pays for each. With enough of them it powers its wires.
struct oBasketballGoal : class_active {
    int goalLimit = 1, goalsCurrent = 0;
    Ref<> hitbox;  // a ball in here has scored
    Ref<> sensor;  // one in here is helped along

    oBasketballGoal();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
