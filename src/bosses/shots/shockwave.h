#pragma once

#include "enemies/attacks/bullet.h"

namespace qp {

// A wave that runs along the floor, down every ledge and through every wall, until it peters out.
struct oVavezirovShockwave : oBullet {
    Real initFrames = 2;  // harmless and unseen

    oVavezirovShockwave();
    void create() override;
    void step() override;
    void draw() override;
    void onDestroy() override {}
};

// Starts one in front of `self`, running right (1) or left (-1). It falls to the floor by itself.
oVavezirovShockwave& sendShockwave(const Instance& self, Real x, Real y, int direction, Real size = 2, Real speed = 4);

}  // namespace qp
