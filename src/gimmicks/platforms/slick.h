#pragma once

#include "core/active.h"

namespace qp {

// A surface that the player can neither cling to nor run up.
struct class_slick : class_active {
    bool slickOverride = false;  // she can cling to this one after all
};

}  // namespace qp
