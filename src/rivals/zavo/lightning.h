#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oDangerRect;
struct oDangerTarget;

// A chain of lightning that zig-zags after the player: each leg, across or up and down in turn, is warned of while it
// takes aim, and strikes as a bolt with an orb at its joint. What it made hurts until it has lingered out.
struct oZavoLightningChain2 : class_active {
    bool configured = false;          // its maker has set it up; before that it does nothing
    int maxBolts = 3, bolts = 0;      // the last is the long one through its target
    Real maxBoltCD = 30, boltCD = 0;  // of aiming between two bolts
    int config = 1;                   // the axis of the leg: 1 across, 0 up and down
    Real lastXTo = 0, lastYTo = 0;    // where the next bolt starts
    Real targetX = 0, targetY = 0;    // and where it goes; its maker gives the first
    Real duration = 30;               // of lingering once the last bolt is out; what it made hurts as long
    bool ultVer = false;              // its orbs leave no star node
    ArenaBox arena;
    Ref<oDangerTarget> dangerTarg;
    Ref<oDangerRect> dangerRect;

    oZavoLightningChain2();
    void create() override;
    void step() override;
};

// One bolt of a chain, from where it was made to its target, or on far beyond it for the last.
struct oZavoLightningTargeted : class_hazard {
    bool configured = false;
    Real xTarg = 0, yTarg = 0;
    Real duration = 60;       // of its own, once no chain is left to keep it
    bool ignoreTarg = false;  // the last bolt keeps its length and turn

    oZavoLightningTargeted();
    void create() override;
    void step() override;
};

// The joint at the end of a bolt: a ball of lightning that hurts while the chain lasts, and may leave a star node.
struct oZavoLightningOrb : class_hazard {
    bool configured = false;
    Real duration = 240;
    bool ultVer = false;

    oZavoLightningOrb();
    void create() override;
    void step() override;
};

// A chain that starts at her fist and goes first to (x, y).
oZavoLightningChain2& chainLightning(const class_attackable& from, Real startX, Real startY, Real x, Real y);

}  // namespace qp
