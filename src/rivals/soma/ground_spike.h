#pragma once

#include "enemies/attackable.h"

namespace qp {

// One link of a chain of ground spikes. It rises, hurts for a moment and sinks; meanwhile, while it is in view, it
// raises the next link one width further along. A chain ends with the first link out of view.
struct oSomaSpike2 : class_hazard {
    Real initDelay = 6;     // before it rises
    Real retractDelay = 5;  // out and harmful
    Real createDelay = 3;   // until the next link
    Real maxCreateDelay = 3;
    Real createDirX = 1, createDirY = 0;  // in widths
    Real soundDirX = 1;                   // only the chain running this way is heard
    bool fx = false;                      // its strike has shown

    oSomaSpike2();
    void create() override;
    void step() override;
};

// A landing's two chains, `gap` to either side of where it lands, running out along its arena's floor. Only the one
// that runs towards the nearer wall is heard.
void raiseSpikesBothWays(const class_attackable& self, Real gap);

}  // namespace qp
