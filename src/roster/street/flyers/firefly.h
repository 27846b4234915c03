#pragma once

#include "enemies/movement.h"

namespace qp {

// The firefly: bobs up and down, and fires straight ahead whenever that brings it level with the player.
struct oEnemyFlyDrone : SwingingEnemy {
    oEnemyFlyDrone();
    void create() override;
    void step() override;
};

}  // namespace qp
