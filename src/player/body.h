#pragma once

#include "core/active.h"
#include "player/input.h"

namespace qp {

// What is left of Pyxa when she dies: it tumbles off the screen, and then the room restarts.
struct player_dead : class_active, InputFlags {
    Real velX, velY = -5;
    PlayerForm form = PLAYER_FORM_BASE;
    int curFrames = 0;   // that it has moved
    bool trans = false;  // the restart is on its way

    player_dead();
    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

}  // namespace qp
