#pragma once

#include "enemies/ko.h"
#include "roster/street/flyers/rotorcraft.h"

namespace qp {

// The hogcopter: a heavy bomber that is best brought down with its own bombs.
struct oEnemyHogcopter : Rotorcraft {
    Real moveTime, maxMoveTime = 240;  // frames that it still flies sideways

    oEnemyHogcopter();
    void create() override;
    void step() override;
};

// Falls slowly and blows up where it lands, unless the player bats it back.
struct oHogBomb : class_attackable {
    bool spawnBalls = true;  // its blast throws two mortar balls

    oHogBomb();
    void create() override;
    void step() override;
    void draw() override;
};

// A bomb on its way back up.
struct oHogBombD : enemy_dead {
    Real timer = 15;  // frames that it may spend off screen

    oHogBombD();
    void step() override;
    void draw() override;
};

}  // namespace qp
