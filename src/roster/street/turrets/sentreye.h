#pragma once

#include "roster/street/eye.h"

namespace qp {

// The sentreye: opens to shoot at a player at middle range. It is fragile while open, and tough while shut.
struct oEnemySentry : EyeEnemy {
    static constexpr Real maxActiveCD = 30;

    bool active = false;          // fully open
    Real activeCD = maxActiveCD;  // once this has run out, a hit forces it open
    Real defenseRange = 48;       // it shuts when she is this near

    oEnemySentry();
    void create() override;
    void step() override;
};

}  // namespace qp
