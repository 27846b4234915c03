#pragma once

#include "enemies/attackable.h"

namespace qp {

// A block that is spiked all round. It takes half the health of any enemy that is knocked into it.
struct oSpikes : class_hazard, class_Ehazard {
    oSpikes();
    void create() override;
    void collide() override;
};

// A row of spikes, scaleX tiles long. They point up at angle 0.
struct oSpikeStrip : class_hazard, class_Ehazard {
    Sprite spikesSprite;

    oSpikeStrip();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
