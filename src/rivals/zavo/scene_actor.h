#pragma once

#include "enemies/attackable.h"

namespace qp {

// Zavo as the chase over her fleet shows her: a puppet that takes no part in a fight. Its scene steers it by where it
// is to glide to, the stretch of its swoop to loop, and playing it backwards, which makes it leave in a beam.
struct oZavo_A3 : class_hazard {
    Real xTo = 0, yTo = 0;
    Real loopStart = 0, loopEnd = 0;
    Real endDelay = 12;  // steps on its first frame, played backwards, before it leaves

    oZavo_A3();
    void create() override;
    void step() override;
};

}  // namespace qp
