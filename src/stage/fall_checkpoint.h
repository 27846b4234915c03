#pragma once

#include "core/active.h"

namespace qp {

// Where a fall brings the player back to, once she has passed over or through it: the middle of its top edge.
struct oFallCheckpoint : Zone {
    oFallCheckpoint() { deactiveOverride = true; }
};

}  // namespace qp
