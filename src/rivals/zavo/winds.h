#pragma once

#include "enemies/attackable.h"

namespace qp {

// The tornado of her thunder clap, which hangs from where it is made down to the floor. It hurts by touch, and while it
// lasts it blows the player along its way wherever she is in the arena, harder as it widens.
struct oZavoTornado : class_hazard {
    bool active = false;
    Real duration = 60;
    Real xDir = 1;            // its way, and how much it has widened
    bool configured = false;  // its maker has set it up; before that it does nothing

    oZavoTornado();
    void create() override;
    void step() override;
};

// A vortex beam fired from beside her, straight along its rotation. It hurts for its time and then is gone.
struct oZavoVortex2 : class_hazard {
    bool active = false;
    Real duration = 30;

    oZavoVortex2();
    void create() override;
    void step() override;
};

}  // namespace qp
