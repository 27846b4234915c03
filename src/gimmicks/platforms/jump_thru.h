#pragma once

#include "core/active.h"

namespace qp {

// A platform that is solid only from above.
struct oJumpThru : class_active {
    static constexpr Real maxTimer = 10;

    bool fallThru = true;                // down and jump drop her through it
    Real timer = maxTimer;               // of holding down, until it lets her go
    Real resetTimer = 2 * maxTimer;      // of not holding down, until `timer` is full again
    bool overrideMetSolidCheck = false;  // a door or an arena wall across it does not close it

    oJumpThru();
    void step() override;
    void draw() override;
};

// Marks the state of a one-way platform or a rail.
inline constexpr Color oneWayBlue = Color::hex(0x8fb0ff);

}  // namespace qp
