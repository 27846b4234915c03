#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oBladerEdge;

// A floating hub with a turning blade. The hub falls to any hit; the trick is to get at it.
struct oBlader : class_enemy {
    static constexpr Real spinUpFrames = 30;

    Ref<oBladerEdge> blade;
    Real bladeSpeed = 2;  // degrees a frame
    Real bladeCD = spinUpFrames;

    oBlader();
    void create() override;
    void step() override;
};

// The blade, which lives as long as its hub.
struct oBladerEdge : class_hazard, class_Ehazard {
    Ref<> parent;
    bool active = true;  // otherwise it is unseen and harmless

    oBladerEdge();
    void create() override;
    void step() override;
};

}  // namespace qp
