// Bands of colour that sweep across the background in the last part of a great fight.
#pragma once

#include "runtime/runtime.h"

namespace qp {

struct ForteRing {
    Real xx, yy;
    Real ang, spd, dist;
    Color col;
    Real alph;
    Real scrollDist;      // along its own length
    int scrollCoeff = 1;  // which way
    Real widthCoeff = 0.05;
    Real spdCoeff = 5000;  // the opening burst, which dies down to 1
};

// Placed in the room, and switched on by the fight.
struct oForteRingsController : Instance {
    int numRings = 4;
    std::vector<ForteRing> rings;
    bool active = false;
    Real deactiveTimer = 300;  // a trigger cannot switch it off before this has run out

    Real widthGrowth = 1.05;
    bool hitstopIgnore = false;

    void create() override;
    void step() override;
    void draw() override;
};

// The fainter, faster rings behind Pyxa's EX cut-in.
struct oForteRingsControllerEX : oForteRingsController {
    oForteRingsControllerEX();
    void create() override;
};

}  // namespace qp
