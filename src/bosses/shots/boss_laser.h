#pragma once

#include "enemies/attackable.h"

namespace qp {

// A great beam that shoots out, holds and thins away. It runs down its sprite, so its rotation is the firing angle
// plus 90, scaleY its length and scaleX its width.
struct oBossLaser : class_hazard {
    Real initDelay = 30;  // before it starts to thin
    Real decayRate = 0.75;
    Real maxScale = 500;
    Ref<> followEnemy;
    Real followXOff, followYOff;

    oBossLaser();
    void create() override;
    void step() override;
};

}  // namespace qp
