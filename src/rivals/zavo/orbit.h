#pragma once

#include "enemies/attackable.h"

namespace qp {

// One of the two arms that circle her in her orbit. Touched while it is out, it hurts; a heavy blow on it parries it,
// which pushes her back and loads her break meter.
struct oZavoOrbitArm : class_hazard {
    Real orbitOffset = 96, offsetTo = 96;  // from her middle, and where it eases to
    Real orbitAngle = 0, angOffset = 0, orbitSpeed = 0;
    Real frames = 0;
    bool active = false;                  // harmful and parriable, once faded in
    bool forceIgnore = false;             // hidden, harmless and untouchable
    Real maxCooldown = 21, cooldown = 0;  // before a parried arm can be parried again

    oZavoOrbitArm();
    void create() override;
    void step() override;
};

// The ring that shields her while she fires. It always hurts by touch, and guards against plain hits; but every
// parry of it passes its break on to her, and enough stuns her.
struct oZavoOrbitRing : class_hazard {
    Real maxCooldown = 3, cooldown = 0;

    oZavoOrbitRing();
    void create() override;
    void step() override;
};

}  // namespace qp
