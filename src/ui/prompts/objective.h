#pragma once

#include "dialogue/text.h"

namespace qp {

// An area that slides a box in at the bottom of the screen and types a task into it. It goes unless the player is in it
// from the start.
struct oObjective : oTextSign {
    std::string charName = "!Objective!";
    Real boxEdge = 96, boxTop = 624, boxBot = 720;
    Real animProgress, openRate = 0.2;
    bool active = false;                   // fully open
    int maxTimer = 120, timer = maxTimer;  // the hold after the last letter
    bool patient = true;                   // it stops while a dialogue runs, and holds for as long as she stays

    oObjective();
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// A small one at the right edge, which keeps its own time.
struct oObjective1 : oObjective {
    oObjective1();
};

}  // namespace qp
