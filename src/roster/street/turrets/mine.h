#pragma once

#include "enemies/attackable.h"

namespace qp {

// A floating mine with a short fuse. It survives its own blast, but no hit.
struct oLandMine : class_enemy {
    oLandMine();
    void create() override;
    void step() override;
};

}  // namespace qp
