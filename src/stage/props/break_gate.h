#pragma once

#include "enemies/attackable.h"

namespace qp {

// A barrier that bursts into debris under a blow or two. Other breakable things derive from it.
struct oBreakGate : class_attackable {
    Sprite debrisSprite;  // none: the usual rubble
    int debrisCount = 15;
    bool canMove = false;  // otherwise it is pinned to its starting x

    oBreakGate();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;

    // What is heard and seen as it breaks.
    virtual void burst();
    // Throws pieces of debrisSprite away from the player.
    void scatterDebris(int count);
};

// A block of quarry rock, which crumbles without a sound.
struct oBreakGateHex : oBreakGate {
    oBreakGateHex();
    void burst() override;
};

}  // namespace qp
