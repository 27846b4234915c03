#pragma once

#include "enemies/attackable.h"

namespace qp {

// A ball of energy that a dash leaves behind. It gathers itself, shoots after the player and blows up on an enemy. No
// upgrade grants it at present.
struct oDashBall : class_hazard {
    static constexpr Real maxSize = 0.5, maxSpeed = 64;

    int initDelay = 20;   // of gathering
    int cleanupTime = 3;  // out of view
    std::vector<Ref<class_attackable>> enemiesHit;

    oDashBall();
    void create() override;
    void step() override;
};

}  // namespace qp
