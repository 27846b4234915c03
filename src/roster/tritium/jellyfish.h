#pragma once

#include "enemies/attackable.h"

namespace qp {

// A place for the jellyfish to dash to. A room puts one in each quarter of its arena, before the jellyfish is made.
struct oEnemyJelly_moveTo : Zone {
    oEnemyJelly_moveTo() { deactiveOverride = true; }
};

// A mini-boss that dashes from marker to marker, and sends out a pair of waves from each.
// A room gives it the middle of its arena with setEnemyArenaCoords.
struct oEnemyJelly : class_enemy {
    std::vector<Ref<oEnemyJelly_moveTo>> targetList;
    Real xTo = 52128, yTo = 5264;       // where it dashes, or last did
    int dashesDone = 0, maxDashes = 1;  // between two full waves
    bool waveIsLevel = true;            // otherwise it goes up and down

    oEnemyJelly();
    void create() override;
    void step() override;
};

}  // namespace qp
