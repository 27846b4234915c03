#pragma once

#include "core/active.h"
#include "enemies/tags.h"

namespace qp {

// An unseen wall or floor that pens enemies in and stops their shots. The player walks through it.
struct oEnemyWall : Zone, class_enemyObst {
    oEnemyWall();
};

}  // namespace qp
