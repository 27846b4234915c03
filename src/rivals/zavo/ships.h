#pragma once

#include "enemies/attackable.h"

namespace qp {

// The lane of a coming ship: from beyond a wall of her arena, pointing the way it will fly. It harms nobody, and two
// seconds after it lights up the ship sets off from its end.
struct oZavoShipTele : class_active {
    bool active = false;  // it waits until set
    Real spawnDelay = 120;
    Real baseScale = 10;
    int xDir = 0;  // the way the ship comes

    oZavoShipTele();
    void step() override;
    void draw() override;
};

// A ship of her fleet crossing the arena at 96 px a frame. Attacks pass through it, but a dash into it stops time.
struct oZavoShip : class_hazard {
    bool active = false;
    int xDir = 1;
    Real baseSpeed = 96;
    Real initDelay = 10;  // steps in which it does not yet look for the edge of the screen
    Real endDelay = 60;   // steps it may spend off screen
    Real frames = 0;

    oZavoShip();
    void create() override;
    void step() override;
};

}  // namespace qp
