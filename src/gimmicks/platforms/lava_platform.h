#pragma once

#include "gimmicks/platforms/jump_thru.h"

namespace qp {

// A slab that rides on a spout of lava, and keeps it off whoever is on top.
struct oLavaPlat : oJumpThru {
    oLavaPlat();
    void step() override;
};

}  // namespace qp
