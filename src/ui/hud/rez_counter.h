#pragma once

#include "runtime/runtime.h"

namespace qp {

// A huge REZ readout at the bottom of the screen. A scene writes what it says.
struct oExceedPercentCount : Instance {
    std::string rezText = "0%";
    Font rezFont;
    Real size = 1;
    Real shake;
    bool active = true;  // false fades it out
    int frames = 0;

    oExceedPercentCount();
    void step() override;
    void drawScreen() override;
};

}  // namespace qp
