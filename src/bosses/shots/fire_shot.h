#pragma once

#include "enemies/attackable.h"

namespace qp {

// A fireball that bursts out along motionDir, swells to a halt, hangs, and then shoots off.
// Its maker sets motionDir and projInit.
struct oZiduzivBall : class_hazard, class_projHazard {
    bool projInit = false;                   // hidden and harmless until it is released
    Real maxInitDelay = 30, initDelay = 30;  // the flight out
    Real shotDuration = 45;                  // the hanging
    Real cleanupTime = 15;                   // off screen
    Real curSpeed, maxSpeed = 32, accelRate = 1.35;
    Real maxSize = 1;

    bool homing = true;  // shoots off at the player, or else along angTo
    Real angTo;
    int xDir = 1, yDir = 0;  // the way its shooter faces: only the bounds ahead slow it
    bool ultVer = false;     // never slows and never hangs

    oZiduzivBall();
    void create() override;
    void step() override;
};

}  // namespace qp
