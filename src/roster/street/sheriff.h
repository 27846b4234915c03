#pragma once

#include "enemies/attackable.h"

namespace qp {

struct fx_general;

// The Heater: a sniper who marks the player from anywhere in view, and sets off a blast on the mark.
struct oEnemySheriff : class_enemy {
    Ref<fx_general> fx;  // the mark
    Real targetX, targetY;

    oEnemySheriff();
    void create() override;
    void step() override;
    void cleanUp() override;
};

}  // namespace qp
