#pragma once

#include "core/active.h"

namespace qp {

// Puts her on the jet, once.
struct trig_jetStart : Zone {
    bool jetForceOnscreen = true;  // she cannot leave the view

    void step() override;
};

// Takes her off it.
struct trig_jetEnd : Zone {
    void step() override;
};

// Puts the player on the jet, if she can take it.
void PlayerGimmick_JetStart();

}  // namespace qp
