#pragma once

#include "core/active.h"

namespace qp {

// A block that is solid to all but a dash, which it carries through.
struct oDashzone : Zone {
    // PENDING oDashzone: its fields, look and step. A dash's first frame runs that step by hand.
};

}  // namespace qp
