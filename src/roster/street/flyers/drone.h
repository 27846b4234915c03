#pragma once

#include "enemies/attackable.h"

namespace qp {

// A hovering turret that rains bullets on a player whom it sees below.
struct oEnemyDrone : class_enemy {
    oEnemyDrone();
    void create() override;
    void step() override;
};

// Plays its attack sprite through and then shoots three bullets in a fan below.
void EATK_droneFire(class_enemy& self);

}  // namespace qp
