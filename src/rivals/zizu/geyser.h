#pragma once

#include "core/active.h"

namespace qp {

struct oLavaSpout;

// A vent in Zizu's second arena. It rests with its spout low until something orders it to erupt: then the spout rises
// high over the floor, holds, and sinks back. Nothing counts its rest down for it.
struct oLavaGeyserZizu : class_active {
    static constexpr Real riseTileRange = 12, lavaScaleCoeff = 0.4;  // one tile of rise
    static constexpr Real baseLavaScale = 1.2;                       // of the spout at rest

    Real maxRiseCD = 90, riseCD = 45;  // it erupts once this is 0 or below
    Real maxRisingTime = 30, risingTime = 0;
    Real fallingTime = 30, fallingTimeTrig = 90;
    bool alwaysMaxHeight = false;
    Real lavaYscale = baseLavaScale;
    Real baseLavaHeight, lavaHeight;  // the top of the lava
    Ref<oLavaSpout> spout;

    oLavaGeyserZizu();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
