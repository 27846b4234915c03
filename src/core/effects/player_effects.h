// Effects that stay with the player.
#pragma once

#include "core/active.h"

namespace qp {

// The glow behind her in hyper flight. Once made, it hides and shows itself.
struct fxHyperFlightAura : class_active {
    Real offX = 0, offY = 16;

    fxHyperFlightAura();
    void create() override;
    void step() override;
};

// The flash of a stance change, in the new stance's colours.
struct fxModeChange : class_active {
    int form = 0;

    fxModeChange();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
