// The Solar Sting: a small sun that Pyxa grows in front of her and throws.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// Burns what it touches, held or flying, and explodes at the end of its flight. Nothing can hit it.
struct oSolarSting : class_attackable {
    int xDir = 1, yDir = 0;
    Real xOff;             // from her, while she holds it
    Real coeff = 0.1;      // its size and its power
    bool active = false;   // thrown
    bool counter = false;  // runs through hitstop, and bursts into flame as soon as it flies
    Real baseSpeed = 4;
    Real endDelay = 60;               // frames of flight left
    int frames = 0, activeFrame = 0;  // held, and flown
    bool enemyHit = false;

    oSolarSting();
    void create() override;
    void step() override;
    void draw() override;
};

// A plainer relative that blows up on contact. Its maker aims it and sets `projInit`.
struct oSolarSting_Fireball : class_attackable {
    int xDir = 1, yDir = 1;
    Real coeff = 1;
    Real baseSpeed = 16;
    Real duration = 90;
    bool projInit = false;

    oSolarSting_Fireball();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
