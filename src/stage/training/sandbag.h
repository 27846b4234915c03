#pragma once

#include "enemies/attackable.h"

namespace qp {

// A dummy that heals faster than ordinary hits can hurt it.
struct oSandbag : class_enemy {
    Real restoreTimer;

    oSandbag();
    void create() override;
    void step() override;
    void cleanUp() override;
};

}  // namespace qp
