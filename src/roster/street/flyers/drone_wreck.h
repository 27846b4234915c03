#pragma once

#include "art/roster/street/drone.h"
#include "enemies/ko.h"

namespace qp {

// The KO body of the small machines.
struct oEnemyDroneDead : enemy_dead {
    oEnemyDroneDead() { sprite = sDrone_broken; }
};

}  // namespace qp
