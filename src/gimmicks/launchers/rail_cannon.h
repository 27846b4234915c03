#pragma once

#include "gimmicks/launchers/barrel.h"

namespace qp {

// The cannon's heavy sister: its shot flies straight on until it hits a wall, and breaks what is in the way.
struct oRailCannon : Barrel {
    static constexpr Real maxCamDelay = 30;

    bool superFireTest = false;   // the shot is the super jet
    Real camDelay = maxCamDelay;  // until holding the aim looks ahead
    Real camX, camY;              // where that look starts from

    oRailCannon();
    void step() override;
};

// Fires at once, the way it points.
struct oRailCannonAuto : oRailCannon {
    oRailCannonAuto();
};

// Cannot turn, but slides across its aim. Its shot is faster.
struct oRailCannonLateral : Barrel {
    Real oscRange = 192;  // to either side
    Real oscDist;
    Real oscSpeed = 8;
    bool autoOsc = false;  // it goes to and fro, also while empty
    int autoOscDir = 1;
    Real autoOscSpeed = 4.8;
    Real startOscX, startOscY;

    oRailCannonLateral();
    void step() override;
    void draw() override;
};

}  // namespace qp
