#pragma once

#include "gimmicks/launchers/barrel.h"

namespace qp {

// It turns by itself, a notch at a time.
struct CannonSweep {
    bool autoAim = false;
    Real autoAimTickAngle = 45;
    Real autoAimTickMaxTime = 19, autoAimTickTime = 19;  // one frame less than a notch takes
    int autoAimTickDir = 1;                              // 1 is counter-clockwise
    Real autoAimOscMaxTime = 30, autoAimOscTime = 30;    // until it turns back; with a maximum of 0 it never does
};

// It slides across its aim while she is inside.
struct CannonTrack {
    bool lateral = false;  // she steers it
    bool autoLat = false;  // it goes to and fro
    Real latRange = 192;
    Real latDist;
    Real latMoveSpeed = 8, autoLatSpeed = 4.8;
    int autoLatDir = 1;
    Real startLatX, startLatY;
    bool latDiagX = false, latDiagY = false;  // the track of a diagonal cannon
};

// Swallows her, lets her aim, and shoots her a short way.
struct oCannon : Barrel, CannonSweep, CannonTrack {
    bool aimable = true;
    Real maxCooldown = 15;
    Real maxFireDelay = 12, fireDelay = 12;
    Real autoFireDelay;
    Real wireActiveMaxTime = 90, wireActiveTime;  // it powers the wires it touches for so long after the shot

    oCannon();
    void step() override;
    void draw() override;
};

// Fires at once, the way it points.
struct oCannonAuto : oCannon {
    oCannonAuto();
    void step() override;
};

}  // namespace qp
