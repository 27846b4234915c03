#pragma once

#include "gimmicks/platforms/jump_thru.h"

namespace qp {

struct Player;

// A rail that the player grinds along as soon as she stands on it. Its origin lies on the edge that she rides.
struct class_rail : oJumpThru {
    static constexpr Real maxSolidTimer = 5;

    bool dropRail = false;            // down and jump drop her through it
    bool forceIgnore = false;         // never solid
    Real solidTimer = maxSolidTimer;  // until a sloping rail that she is caught in lets her go

    class_rail();
    void create() override;
    void step() override;
    void draw() override;
};

// Trembles when she grinds on it, falls, and comes back.
struct oFallingRail : class_rail {
    static constexpr Real defStartTime = 15, maxRespawnTimer = 40.2;

    bool active = false;
    Real startTime = defStartTime;  // of trembling
    Real grav, velY;
    bool respawns = true;
    Real respawnTimer = maxRespawnTimer;

    oFallingRail();
    void step() override;
    void draw() override;
};

// Marks the end of a rail.
struct trigGrindRailStopper : Zone {};

// 288, the height it looks through, if there is a rail above her or above a point a little ahead. Otherwise -1.
Real checkForAboveRail(const Player& self, std::optional<Real> fromX = {});

// Lights the boost that a dash, a booster or a ring gives a grind, for `factor` times its usual length.
void startGrindBoost(Player& self, Real factor = 1);

}  // namespace qp
