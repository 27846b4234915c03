#pragma once

#include "enemies/attackable.h"

namespace qp {

// Hangs until a player passes under it, shakes itself and its neighbours loose, and falls.
struct oHive : class_enemy {
    oHive();
    void create() override;
    void step() override;
    void draw() override;
};

// One of the swarm from a fallen hive. It crowds the player and does no harm: food for a combo.
struct oEnemyTrooper : class_enemy {
    oEnemyTrooper();
    void create() override;
    void step() override;
};

}  // namespace qp
