#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oDangerTarget;

// One of BASTION's missiles. It climbs out of sight, waits there, locks onto the rail under her and comes down on it.
// Parried, it tumbles back into BASTION.
struct oBastionMissile : class_enemy {
    bool active = false;  // falling
    Real activeDelay = 72;
    Real targetX, targetY;
    Real topY = 0, rightX = 700;  // it waits 64 px above the one, and falls no further right than the other
    Ref<oDangerTarget> reticle;

    oBastionMissile();
    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;
};

}  // namespace qp
