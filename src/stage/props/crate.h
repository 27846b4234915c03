#pragma once

#include "enemies/attackable.h"

namespace qp {

// A block that hits shove along one axis. It rides belts, springs and other crates, and holds buttons down.
struct oFCrate : class_attackable {
    bool killImmune = false;  // kill zones leave it alone

    oFCrate();
    void create() override;
    void step() override;
    void draw() override;
};

// Drops the weaker axis of its knockback, and leaves at least 1 on the other.
void keepKnockbackToOneAxis(class_attackable& self);

}  // namespace qp
