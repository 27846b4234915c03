// Areas that change what the player can do. Those that nothing else names or tunes are in zones.cpp alone.
#pragma once

#include "core/active.h"

namespace qp {

// An area that acts in every step in which the player overlaps it.
struct PlayerZone : Zone {
    void step() override;
    virtual void act(struct oPlayer& pyxa) = 0;
};

// Takes the controls away.
struct zoneControlDisable : PlayerZone {
    bool hyperIgnore = false;  // spares the hyper form

    void act(oPlayer& pyxa) override;
};

// Grounds the hyper form.
struct zoneFlightDisable : PlayerZone {
    void act(oPlayer& pyxa) override;
};

// Slows her to a walk.
struct zoneMomentumCancel : PlayerZone {
    void act(oPlayer& pyxa) override;
};

// Keeps her at a run.
struct zoneForceMomentum : PlayerZone {
    void act(oPlayer& pyxa) override;
};

// Ends whatever was done to her gravity.
struct zoneGravReset : PlayerZone {
    void act(oPlayer& pyxa) override;
};

// Empties her dashes.
struct zoneDashDisable : PlayerZone {
    void act(oPlayer& pyxa) override;
};

// Keeps her combo and her REZ alive over a stretch with nothing to hit.
struct zoneComboKeeper : PlayerZone {
    int rate = 30;  // every so many frames...
    Real rez;       // ...she gains this much

    void act(oPlayer& pyxa) override;
};

// Once: ends the hyper form and any timed status.
struct zoneStatusReset : PlayerZone {
    bool resetGimmick = false, freezePlayer = false;

    void act(oPlayer& pyxa) override;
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
