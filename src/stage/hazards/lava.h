// Lava in all its forms. The flame shield makes it harmless, and stopped time makes ground of spouts and pools.
#pragma once

#include "enemies/attackable.h"

namespace qp {

struct fx_general;

// A column of lava that burns and lifts. Its origin is its foot.
struct oLavaSpout : class_hazard {
    oLavaSpout();
    void create() override;
    void step() override;
};

// The vent that pushes a spout up and lets it sink again.
struct oLavaGeyser : class_active {
    static constexpr Real baseLavaScale = 0.6;   // of the spout at rest
    static constexpr Real lavaScaleCoeff = 0.4;  // one tile of rise

    Real riseTileRange = 3;
    Real maxRiseCD = 90, riseCD = 45;  // the rest between eruptions, and before the first
    Real risingTime, risingSpeed = 1;  // into this eruption
    Real maxRisingTime = 30;
    Real fallingTimeTrig = 150;  // the risingTime at which it starts to sink
    Real fallingTime = 30;
    bool alwaysMaxHeight = false;
    bool noFall = false;
    bool showBase = true;
    Ref<oLavaSpout> spout;

    Real velX, velY;
    Real timer = 120;  // how long a moving one may be out of view

    oLavaGeyser();
    void create() override;
    void step() override;
    void draw() override;
};

// A flood that a start trigger lets loose along its angle. Its origin is its tail, and scaleX its length.
struct oLavaWave : class_hazard {
    bool active = false;
    bool contract = false;      // an active wave draws back
    bool returnPlayer = false;  // catching her sends her back to the fall checkpoint, and resets it
    Real expSpeed = 7;
    Real startScale;

    oLavaWave();
    void create() override;
    void step() override;
    void draw() override;
};

// Sets the nearest wave running.
struct trigLavaWaveStart : Zone {
    void step() override;
};

// Where a wave stops.
struct trigLavaWaveEnd : Zone {};

// A pool, whose surface faces its angle plus 90 degrees.
struct oLavaZone : class_hazard, class_Ehazard {
    oLavaZone();
    void create() override;
    void step() override;
    void draw() override;
};

// A curtain that only the flame shield can wade through.
struct oLavaFall : class_hazard {
    Ref<fx_general> fx;  // the spray off her shield

    oLavaFall();
    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;
};

}  // namespace qp
