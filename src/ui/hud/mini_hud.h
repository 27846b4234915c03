#pragma once

#include "runtime/instance.h"

namespace qp {

// The small gauges that appear under the player when one of them changes, and the bars of whatever is running out.
struct oMiniHUD : Instance {
    Real visTime, maxVisTime = 60;
    Real healFrames, dashRestoreFrames, dodgeResFrames;  // flashes
    Real dashResAmount = 2;
    bool showTimestop = false, showHyperNodeTime = false;

    void step() override;
    void draw() override {}
    void drawScreen() override;

    void show() { visTime = maxVisTime; }
};

// It hides from a text box, which calls this to have it drawn in the box's own layer.
void drawMiniHUDUnderTextbox();

}  // namespace qp
