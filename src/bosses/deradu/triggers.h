// What Deradu leaves about her rooms: charges that go off ahead of the camera, and a turret that fires across one
// arena from below and from the right.
#pragma once

#include "core/active.h"
#include "enemies/attackable.h"

namespace qp {

// Once touched, a charge in the right half of the view every 61 frames, for as long as it stands. A zoomed camera
// holds the count.
struct trigDeraduExplosions : Zone {
    Real maxAttackCD = 60, attackCD = 60;
    bool active = false;
    void step() override;
};

// Touched, it takes away every trigger of charges, and itself.
struct trigDeraduExplosionsEnd : Zone {
    void step() override;
};

// While Pyxa stands in it, twenty shots along warnings, from below the floor and from the right wall by turns, aimed
// where she stood as each warning came up. Its box is fixed when it is made. Spent, it takes the arena marker, the wind
// and the forced run under it along.
struct trigDeraduLasers : Zone, ArenaBox {
    Real ammo = 20;
    Real maxAttackCD = 42, attackCD = 120;
    Real config = 0;  // 1: the next shot comes from below, 0: from the right
    bool active = false;
    Real laserX, laserY, laserAngle;

    trigDeraduLasers();
    void step() override;
    void cleanUp() override;
};

}  // namespace qp
