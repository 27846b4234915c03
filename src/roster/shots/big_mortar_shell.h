#pragma once

#include "enemies/attackable.h"

namespace qp {

// Waits above the view, finds the player and falls on her. Its blast also hurts enemies.
struct oBigMortarShell : class_attackable {
    Real delay = 15;     // until it locks on. It counts on below 0 as it falls
    bool armed = false;  // so that no roof above the view sets it off

    oBigMortarShell();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
