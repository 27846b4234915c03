// The HUD's gauges as separate instances, from before it drew them itself. Nothing makes them at present.
#pragma once

#include "runtime/instance.h"

namespace qp {

// Tinted by the state she is in.
struct oPlayerGUI_Health : Instance {
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

// A frame for each fifth of the meter.
struct oPlayerGUI_REZ : Instance {
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

struct oPlayerGUI_Dash : Instance {
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

}  // namespace qp
