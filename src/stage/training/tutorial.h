// The tasks of the tutorial. Each completes the zoneObjective that it stands in.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// Must be hit in the direction of its arrow. The task is done when every crate in the room is.
struct oTutCrate : class_attackable {
    int attackDirX = 0, attackDirY = 1;
    bool active = false;  // done

    oTutCrate();
    void create() override;
    void step() override;
    void draw() override;
};

// Must be dashed through the way it is turned, and throws back a player who only walks into it.
// The task is done when every one in the room is lit.
struct oTutBoost : class_active {
    bool lit = false;
    // Where she was at its last look: the first stride of a dash is longer than the ring is thick.
    std::optional<std::pair<Real, Real>> herLastSpot;

    oTutBoost();
    void step() override;
};

}  // namespace qp
