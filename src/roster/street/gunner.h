#pragma once

#include "roster/street/pawn.h"

namespace qp {

// The rookman: hops back, takes aim and fires one straight shot.
struct oEnemyGun : Backstepper {
    oEnemyGun();
    void create() override;
    void step() override;
    void followUp() override;
};

}  // namespace qp
