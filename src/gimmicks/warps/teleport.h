// Unseen triggers that move the player across the room behind a white flash. Each works once.
#pragma once

#include "core/active.h"

namespace qp {

// Leads to the trig_portalEnd on its wire. To fire one from code, put the player on it and run its step.
struct trig_portal : Zone {
    bool active = false;
    Real maxTimer = 74;  // she is moved half-way through
    Real timer;
    Real fadeAlph = 0.1;
    Ref<> nextPortal;               // where it leads; looked for at the touch unless it is set
    bool battleEnd = false;         // it leads to the nearest trig_portalBattleEnd instead
    bool destroyOnContact = false;  // a touch only removes it and its destination
    bool instant = false;           // no hitstop, flash or sound
    bool resetState = false;        // she arrives free, whatever she was doing
    bool summons = false;           // it takes her wherever she is, as soon as no other portal is carrying her
    bool playSound = true;

    trig_portal() { deactiveOverride = true; }
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// A destination. If she gets there by herself first, its link is gone.
struct trig_portalEnd : trig_portal {
    trig_portalEnd() { destroyOnContact = true; }
    void step() override;
};

// Where she lands when a fight that took her elsewhere is over.
struct trig_portalBattleEnd : trig_portal {
    trig_portalBattleEnd() { destroyOnContact = true; }
    void step() override;
};

}  // namespace qp
