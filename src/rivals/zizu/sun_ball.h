#pragma once

#include "enemies/attackable.h"

namespace qp {

// The ball of the Big Bang. It charges in her hand, is thrown, brakes, bursts into a small sun that drifts down, and
// erupts from the floor as a beam. A strong Solar Sting swallows it.
struct oZizuBall : class_hazard {
    bool projInit = false;  // still and unseen until its maker lets it go
    bool active = false;    // thrown
    Real direction;
    Real maxSize = 5;
    Real maxInitDelay = 30, initDelay = 30;  // of the throw; -1 once the sun has burst
    Real endDelay = 90;                      // of the drift
    Real curSpeed, baseSpeed = 2, maxSpeed = 12, accelRate = 1.45;
    bool starNode = true;
    bool ultVer = false;   // the orb of her ultimate, which neither shrinks nor sinks below the middle
    bool ultDone = false;  // and has burst into the sun of her ultimate
    bool frozen = false;
    Real maxEffectTimer = 60, effectTimer = 60;  // the warning circle

    oZizuBall();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
