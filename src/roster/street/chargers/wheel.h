#pragma once

#include "roster/street/pawn.h"

namespace qp {

// The donut deputy: rolls back, and charges along the floor until it bounces off a wall.
struct oEnemyWheel : Backstepper {
    bool wallImpact = false;

    oEnemyWheel();
    void create() override;
    void step() override;
    void followUp() override;
};

}  // namespace qp
