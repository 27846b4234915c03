#pragma once

#include "enemies/attackable.h"

namespace qp {

// One of the four great blades that hang from the top of her second arena. Aimed, it shows a band down to the floor,
// and 45 frames later falls through the arena; out of view it sinks on, and after 300 frames there it hangs again at
// its place. It hurts only while aimed or falling.
struct oDaruv_blade : class_hazard {
    bool active = false;
    Real maxTimer = 45, timer = 45;  // of warning between the aim and the fall; velY is its fall
    Real maxRespawnTimer = 300, respawnTimer = 300;

    oDaruv_blade();
    void create() override;
    void step() override;
};

}  // namespace qp
