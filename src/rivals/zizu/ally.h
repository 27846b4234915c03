// Zizu on Pyxa's side, in the Lava Titan's fight: a shield of flame when Pyxa is down to her last point, and a beam
// into the boss after Pyxa has hit it. She is not there until she is called, and leaps away when she is done.
#pragma once

#include <array>

#include "rivals/ally.h"

namespace qp {

// Where her beam is fired from and at. By default a ledge on either side of the Lava Titan's head, and its core.
struct ZizuBeamPost {
    std::array<Real, 2> ledgeX{6592, 7520};
    Real ledgeY = 1082;  // the top of both
    Real aimX = 7040, aimY = 1040;
};

struct oZizu_ally : class_ally {
    ZizuBeamPost beamPost;

    oZizu_ally();
    void create() override;
    void step() override;
};

// 30 frames over Pyxa's shoulder: a moment's cover, and then the flame shield.
void AGN_ALLY_Shield(oZizu_ally& self);
// 90 frames: she drops onto a ledge, skids, takes aim and fires one beam.
void AGN_ALLY_Beam(oZizu_ally& self);

// The orders of the boss that she helps against, once a frame while it lives.
void orderZizuAllies(bool bossWasHit);

// Her beam. It burns once through every enemy it crosses, for 25 HP that no defence lessens, and never touches Pyxa.
// It runs from its origin along its rotation + 270, as her other beams do.
struct oZizuLaserAlly : class_active {
    static constexpr Real maxScale = 500;

    Real duration = 15;  // while it burns
    Real decayRate = 0.5;
    std::vector<Ref<class_attackable>> enemiesHit;

    oZizuLaserAlly();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
