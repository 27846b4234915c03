// Two bosses in name only.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// Has a title card and a boss bar, and holds its pose. It is never knocked out.
struct JokeBoss : class_enemy {
    void create() override;
    void draw() override { drawSelf(*this); }
    void drawScreen() override {}
};

// A grub in a cardboard car, who passes for Revor until somebody hits him.
struct oEnemyGrubwick : JokeBoss {
    Real activeTimer = 60;    // the stunned silence after that
    Real deactiveTimer = -1;  // a scene sets this, and when it has run out he has the last word

    oEnemyGrubwick();
    void create() override;
    void step() override;
};

// A pot plant.
struct oFenwort : JokeBoss {
    oFenwort();
    void create() override;
    void step() override;
};

}  // namespace qp
