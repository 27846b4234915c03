// Two attacks that Vavezirov has lost from his fight, kept for whoever wants them back.
#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oVavezirov;

// Lobs a combo bomb.
void LDMATK_Bomb(oVavezirov& self);

// A rocket fist. Its maker gives it velX and velY; it slows down, and then flies back to him.
struct oVavezirovFist : class_hazard {
    Real timer = 90;
    Real returnSpeed = 1;

    oVavezirovFist();
    void create() override;
    void step() override;
};

}  // namespace qp
