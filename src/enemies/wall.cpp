#include "enemies/wall.h"

namespace qp {

// It never sleeps, or an enemy that stays awake out of view would walk through it.
oEnemyWall::oEnemyWall() { deactiveOverride = true; }

REGISTER_KIND(oEnemyWall);

}  // namespace qp
