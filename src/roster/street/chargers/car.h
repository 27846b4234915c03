#pragma once

#include "enemies/attackable.h"

namespace qp {

// A parked car, to stand on and to knock about.
struct oEnemyCar : class_enemy {
    oEnemyCar();
    void create() override;
    void step() override;
};

}  // namespace qp
