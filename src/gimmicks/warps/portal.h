// Portals come in one-way pairs, joined by a wire. The world stands still while she passes through.
#pragma once

#include "core/active.h"

namespace qp {

struct Portal : class_active {
    Real xDir = 1, yDir;  // the way it faces

    Portal() { deactiveOverride = true; }
    void step() override;
};

// The way in.
struct oPortal_blue : Portal {
    oPortal_blue();
    void step() override;
};

// The way out. She leaves it the way it faces, as fast as she went in, and on whatever she was riding.
struct oPortal_orange : Portal {
    static constexpr int maxCooldown = 10;
    int cooldown = 0;  // it looks in use for so long

    oPortal_orange();
    void step() override;
};

}  // namespace qp
