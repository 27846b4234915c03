#pragma once

#include "core/active.h"

namespace qp {

// A sled that she sticks to. It races along its angle to an end marker, and her jump takes its speed along.
struct oStickyPad : class_active {
    static constexpr Real maxJumpTime = 20;  // after it has stopped, a jump still gets the top speed for so long

    bool active = false;   // racing
    bool canStart = true;  // back at its start
    Real baseSpeed = 10;   // on the way back
    Real maxSpeed = 18, accFactor = 1.2, curSpeed;
    Real maxCooldown = 30, cooldown = 30;  // its wait at the end
    Real xDir, yDir;                       // along the track
    Real xNorm, yNorm;                     // toward the side that she sits on
    Real lastAng;
    Ref<> startPoint;

    oStickyPad();
    void create() override;
    void step() override;
    void draw() override;
};

// Stops a pad, which comes to rest on it.
struct oStickyPadEnd : class_active {
    oStickyPadEnd();
    void step() override;
};

}  // namespace qp
