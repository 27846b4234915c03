#pragma once

#include "enemies/ko.h"

namespace qp {

// One of BASTION's missiles, as stages drop them. Almost any hit parries it.
struct oBastionMissileH : class_enemy {
    static constexpr Real slantDirection = 235;

    bool projInit = false;  // hidden and idle until its maker has aimed it
    bool vertical = false;  // straight down instead of slanting
    Real baseSpeed = 15;
    Real targetY;  // it passes through all that lies above this

    oBastionMissileH();
    void create() override;
    void step() override;
    void draw() override;
};

// A parried missile, tumbling back the way it came.
struct oBastionMissileD : enemy_dead {
    oBastionMissileD();
    void step() override;
};

}  // namespace qp
