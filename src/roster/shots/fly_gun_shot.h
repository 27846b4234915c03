#pragma once

#include "enemies/attackable.h"

namespace qp {

// A bolt that gathers speed along motionDir and stretches as it does. Neither walls nor the player stop it.
struct oFlyGunShot : class_hazard, class_projHazard {
    bool projInit = false;  // until its firer sets this, it waits unseen
    Real curSpeed, maxSpeed = 40;
    Real accelRate = 2;     // a factor on its speed, every frame
    Real initDelay = 30;    // it lives at least this long...
    Real cleanupTime = 15;  // ...and then for so many frames off screen

    oFlyGunShot();
    void step() override;
};

// Fires one at once, in front of `self`.
oFlyGunShot& fireFlyGunShot(const Instance& self, Real x, Real y, Real direction);

}  // namespace qp
