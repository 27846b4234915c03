#pragma once

#include "core/active.h"

namespace qp {

// A platform that is solid only from above.
struct oJumpThru : class_active {
    static constexpr Real maxTimer = 10;

    bool fallThru = true;   // down and jump drop her through it
    Real timer = maxTimer;  // of holding down, until it lets her go
    // PENDING oJumpThru: its other fields, sprite and step.
};

}  // namespace qp
