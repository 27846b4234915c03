// The two things that follow Pyxa about on account of hits.
#pragma once

#include "runtime/instance.h"

namespace qp {

// What hazards have to touch. It catches up with her once a frame, so a dash is tested where it began.
struct oHurtbox : Instance {
    oHurtbox();
    void step() override;
    void draw() override;
};

// The bubble that shows while she is shielded.
struct oPlayerShield : Instance {
    enum class Type { Bubble, Flame };
    Type shieldType = Type::Bubble;
    Real HP = 1;

    oPlayerShield();
    void step() override;
    void draw() override;
};

}  // namespace qp
