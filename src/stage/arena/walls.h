// What closes an arena. Each belongs to the arena that it overlaps.
#pragma once

#include "core/active.h"

namespace qp {

// A barrier of light that appears when the fight begins.
struct oArenaWall : class_active {
    bool active = false;
    bool deactive = false;  // released for good
    int timer = 6;          // from release to removal

    oArenaWall();
    void step() override;
    void draw() override;
};

// A shutter that closes with its arena or, without one, with the fall gate that it overlaps.
struct oArenaGate : oArenaWall {
    int unlocksWhenEnemiesAt = -5;  // it opens early when no more than so many are left...
    int unlockCheckerDelay = 60;    // ...but not in the first frames of the fight

    oArenaGate();
    void step() override;
    void draw() override { drawSelf(*this); }
};

// A floor that lets the player fall through and then shuts above her.
struct oFallGate : Zone {
    void step() override;
};

}  // namespace qp
