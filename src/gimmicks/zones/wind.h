// Areas that blow or drive the player along.
#pragma once

#include "core/active.h"

namespace qp {

// Only settings: the player's own wind check does the work.
struct oWind : Zone {
    Real strengthX = -8, strengthY;  // her push
    Real absVelX;                    // unless 0, she runs at least this fast by herself
    bool ignoreAttack = false;       // but not out of a move that faces the other way
    Real grindAccX;
    int forceDir = 0;  // unless 0, turns her this way
    Real terminalVel;  // above 0, it only slows her fall
    bool ignoreMomentum = false;
    bool windIgnoreOverride = false;  // it blows even while a gimmick keeps wind off her
    bool hyperWind = false;           // and even through a counter
    bool vert = false;                // its speed lines
    bool forceShowLines = false;      // also in the final battle
};

// A current that carries her along its angle plus 90 degrees, and that she can steer across.
struct oWindPad : class_active {
    Real windStrength = 1;
    Real windCap = 9;       // it pushes no harder once she drifts this fast
    bool antiGrav = false;  // she floats in it even if it does not blow upward

    oWindPad();
    void create() override;
    void step() override;
    void draw() override;
};

// Makes her run, or fall.
struct oForceRun : Zone {
    Real strengthX = 7, strengthY;
    Real speedUpCoeff = 1.5;  // while she holds the way it goes
    bool freefall = false;    // she hangs in the air and steers up and down
    Real freefallSpeed = 7;
    Real ffIgnoreFrames;  // the free fall lets a dash through

    Real grindAccX = 7;         // her least speed on a rail
    Real boardAccX = 7;         // the board's
    bool boardControl = false;  // the board goes only as she steers it

    bool forceWallRun = false;  // walls in it are run up and down at will
    bool disableWallrun = false;
    bool ignoreMomentum = false;
    bool cosmeticRun = false;  // only the speed lines
    bool ignoreSpeedLines = false;
    bool hyperIgnore = false;  // spares the hyper form

    void step() override;
};

}  // namespace qp
