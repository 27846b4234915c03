// The open sky between the arenas of the final battle: rocks and meteors drift in from the right while Pyxa flies on
// in her hyper form, and star nodes drift with them to keep the form fed. A meteor parried back clears its way.
#pragma once

#include "core/active.h"
#include "enemies/attackable.h"

namespace qp {

// A rock: any blow shatters it, and so does touching her while she reels from it. A dash passes through.
struct oZevuvROCK : class_hazard {
    bool active = false;
    Real baseSpeed = 9;
    bool seen = false;  // it has drifted into view
    Real offscreenFrames = 0;

    oZevuvROCK();
    void create() override;
    void step() override;
};

// A meteor. It drags at her, throws back a dash, and only a parry (or the ultimate's touch) sends it back.
struct oZevuvMeteor : class_hazard {
    bool active = false;
    Real baseSpeed = 9;
    Real cooldown = 0;

    oZevuvMeteor();
    void create() override;
    void step() override;
};

// A meteor sent back. It clears every rock and meteor in its way and leaves her alone.
struct oZevuvMeteorKO : class_hazard {
    bool active = false;
    Real baseSpeed = 9;
    Real timer = 60;

    oZevuvMeteorKO();
    void create() override;
    void step() override;
};

// A laser column that drops on her from far above, behind a warning. Nothing in the sky raises it.
struct oZevuvHazardLaserSpawner : class_active {
    Real duration = 30;
    Real size = 1;
    Real offX = 256, offY = -11520;

    oZevuvHazardLaserSpawner();
    void create() override;
    void step() override;
};

// The stream of the crossing: from her first touch, for 7200 frames, rocks, meteors and star nodes beyond the right
// edge of the view, within the band of its own box.
struct trigZevuvFinalHazards : Zone {
    bool active = false;
    Real duration = 7200;
    bool spawnNodes = true, spawnMeteors = true, spawnRocks = true;
    bool spawnLasers = false;  // only a warning along her height, which no room asks for
    Real maxNodeSpawnTimer = 300, nodeSpawnTimer = 0;
    Real maxMeteorSpawnTimer = 210, meteorSpawnTimer = 210;
    Real maxRockSpawnTimer = 120, rockSpawnTimer = 0;
    Real maxLaserSpawnTimer = 360, laserSpawnTimer = 360;

    // It streams wherever she flies, also once its own box is far out of view.
    trigZevuvFinalHazards() { deactiveOverride = true; }
    void step() override;
};

// Holds the stream while she is inside, and clears the meteors out of view. A new touch of the stream resumes it.
struct trigZevuvFinalHazardsEnd : Zone {
    void step() override;
};

// Removes every laser column once she passes.
struct trigZevuvLaserEnd : Zone {
    void step() override;
};

// Would raise laser columns; it does nothing.
struct trigZevuvLaserStart : Zone {
    bool active = false;
    void step() override {}
};

}  // namespace qp
