#pragma once

#include "gimmicks/platforms/jump_thru.h"

namespace qp {

// Trembles once it has been stood on, falls, and comes back.
struct oFallingPlat : oJumpThru {
    Real size = 1;  // its horizontal scale
    Real defStartTime = 30, startTime = 30;
    bool active = false;  // it has been stood on
    Real grav, velY;
    bool bounces = false, explodes = false;  // with neither it falls through everything
    bool respawns = true;
    Real maxRespawnTimer = 40.2, respawnTimer = 40.2;  // out of view

    oFallingPlat();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
