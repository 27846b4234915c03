#pragma once

#include "core/active.h"

namespace qp {

struct Player;

// Snaps her to its middle and throws her the way it points. A ride that she is on is turned or sped up instead.
struct oBoostRing : class_active {
    static constexpr Real maxBoostCD = 30;

    Real boostCD;
    int xDir = 1, yDir = 0;
    int initFrames = 5;

    oBoostRing();
    void create() override;
    void step() override;
};

// Answers only a dash up or down. Like the next, it throws along `xDir` and `yDir` as they are set, whatever its angle.
struct oBoostRingV : oBoostRing {
    void step() override;
};

// Answers any dash.
struct oBoostRingD : oBoostRing {
    void step() override;
};

// The throw, unless the ring is still cooling down.
void BoostRingGo(oBoostRing& self);

// The short flight that a ring gives her when she is on no ride.
void PlayerGimmick_BoostRing(Player& self);

}  // namespace qp
