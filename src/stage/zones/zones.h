// Areas that act on whoever is inside. Those that nothing else names or tunes are in zones.cpp alone.
#pragma once

#include "core/active.h"

namespace qp {

// Takes the controls away.
struct zoneControlDisable : Zone {
    bool hyperIgnore = false;  // spares the hyper form

    void step() override;
};

// Keeps her at a run.
struct zoneForceMomentum : Zone {
    void step() override;
};

// Ends whatever was done to her gravity.
struct zoneGravReset : Zone {
    void step() override;
};

// Keeps her combo and her REZ alive over a stretch with nothing to hit.
struct zoneComboKeeper : Zone {
    int rate = 30;  // every so many frames...
    Real rez;       // ...she gains this much

    void step() override;
};

// Once: ends the hyper form and any timed status.
struct zoneStatusReset : Zone {
    bool resetGimmick = false, freezePlayer = false;

    void step() override;
};

// Shoves enemies out of a space, one a frame.
struct trigEnemyPusher : Zone {
    Real xDir, yDir;               // one step
    int xLimit = 32, yLimit = 32;  // the most steps in a frame

    void step() override;
};

// A task of the tutorial. What stands inside completes it, and the door that it overlaps opens once it is gone.
struct zoneObjective : Zone {
    bool complete = false;

    zoneObjective() { deactiveOverride = true; }
    void step() override;
};

// Completes the objective that an instance stands in, if there is one.
void completeObjective(const Instance& self);

}  // namespace qp
