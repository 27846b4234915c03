#pragma once

#include "gimmicks/above_time_stop.h"

namespace qp {

struct Player;

// One of a chain that wires link. She clings to it, and a jump sends her to the next. It faces its angle plus 90.
struct oJumpPad : AboveTimeStop {
    bool firstPad = false, lastPad = false;
    bool curActivePad = false;       // she has come this far along the chain
    Ref<oJumpPad> nextPad, prevPad;  // found as she goes
    bool active = false;             // she touches it
    Real activeTimer = 40.2;         // its wires stay powered for so long
    bool resetPads = false;          // passed back along the chain when she is through
    Ref<> marker;

    oJumpPad();
    void create() override;
    void step() override;
    void cleanUp() override;
};

// The leap from one pad to the next.
void PlayerGimmick_JumpPad(Player& self);

}  // namespace qp
