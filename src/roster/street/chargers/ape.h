#pragma once

#include "enemies/attackable.h"

namespace qp {

// An ape in a bumper car: backs off with its engine howling, and rams.
struct oEnemyApe : class_enemy {
    int trueImgIdx = 0;  // its look, one frame of its sprite

    oEnemyApe();
    void create() override;
    void step() override;
};

}  // namespace qp
