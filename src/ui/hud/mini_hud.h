#pragma once

#include "runtime/instance.h"

namespace qp {

// The small gauges that appear beside the player when one of them changes.
struct oMiniHUD : Instance {
    Real visTime, maxVisTime = 60;
    Real healFrames, dashRestoreFrames, dodgeResFrames;  // flashes
    Real dashResAmount = 2;

    void show() { visTime = maxVisTime; }
    // PENDING oMiniHUD: its other fields, step and drawing.
};

}  // namespace qp
