// An arena waits for every enemy inside it. These are enemies in name only, to keep it waiting.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// Stands in for an enemy that roams outside its arena. Its owner makes it and removes it.
struct oEnemyArenaDelayer : class_enemy {
    oEnemyArenaDelayer();
    void create() override;
    void step() override {}
    void draw() override;
    void drawScreen() override {}
};

// Placed in a boss's arena, and removed by the boss or the hazard run when it is over.
struct oBossArenaDelayer : oEnemyArenaDelayer {};

}  // namespace qp
