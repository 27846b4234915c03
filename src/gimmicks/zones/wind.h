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

// A current that carries her along its angle plus 90 degrees.
struct oWindPad : class_active {
    // PENDING oWindPad: its fields, sprite and step. The player reads only its rotation and animSpeed.
};

// Makes her run.
struct oForceRun : Zone {
    Real strengthX, strengthY;
    bool forceWallRun = false;  // walls in it are run up and down at will
    // PENDING oForceRun: the defaults of these, its other fields and its step.
};

}  // namespace qp
