// Strikes that triggers, bosses and scenes call down. Each can be dodged like an attack.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// A stream that stays where it was made, shoots out along one axis of its scale, and then thins away along the other.
struct Stream : class_hazard {
    Real duration;  // frames of harm
    Real decayRate = 0.35;
    Real maxScale = 1280;

    void create() override;

protected:
    void flow(Real& length, Real growth, Real& thickness);
};

// An airship's beam, along its angle.
struct oNitraLaser : Stream {
    oNitraLaser();
    void step() override;
};

// A bolt from the sky. Its origin is where it strikes.
struct oNitraLightning : class_hazard {
    oNitraLightning();
    void create() override;
    void step() override;
};

}  // namespace qp
