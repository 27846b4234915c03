#pragma once

#include "enemies/attackable.h"

namespace qp {

// A block that hits shove along one axis. It rides belts, springs and other crates, and holds buttons down.
struct oFCrate : class_attackable {
    bool killImmune = false;  // kill zones leave it alone

    oFCrate();
    void create() override;
    void step() override;
};

}  // namespace qp
