#pragma once

#include "core/active.h"

namespace qp {

// The armoured wagon in which BASTION rides. Its second frame shows it burst open; only a scene turns it.
struct oBastionHoldProp : class_active {
    static constexpr int burstFrame = 1;

    oBastionHoldProp();
};

}  // namespace qp
