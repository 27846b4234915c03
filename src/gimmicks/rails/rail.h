#pragma once

#include "gimmicks/platforms/jump_thru.h"

namespace qp {

// A rail that the player grinds along as soon as she stands on it.
struct class_rail : oJumpThru {
    // PENDING class_rail: its fields, sprite and step.
};

// Marks the end of a rail.
struct trigGrindRailStopper : Zone {};

}  // namespace qp
