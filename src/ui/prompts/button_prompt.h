// What a room puts up to teach a control.
#pragma once

#include "dialogue/text.h"
#include "player/input.h"
#include "runtime/input.h"

namespace qp {

// A pulsing key name, or a button's icon while the gamepad is in use.
struct oButtonPrompt : Instance, InputFlags {
    Key buttonK{};
    PadButton buttonC{};
    Real size = 1;
    int frames = 0;

    void step() override;
    void draw() override;
};

// Words that type themselves, with no box behind them.
struct oTextButtonPrompt : oTextSign, InputFlags {
    oTextButtonPrompt() { size = 0.1; }
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override {}
};

}  // namespace qp
