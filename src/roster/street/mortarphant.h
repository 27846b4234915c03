#pragma once

#include "enemies/attackable.h"

namespace qp {

// The mortarphant: plods along and lobs bouncing balls from its trunk, almost without pause once it is hurt.
struct oEnemyMortar : class_enemy {
    oEnemyMortar();
    void create() override;
    void step() override;
};

}  // namespace qp
