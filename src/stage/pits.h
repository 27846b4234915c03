// Falling off the stage, and the way back.
#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oPlayer;

// Kills enemies, and sends the player back to her fall checkpoint. If she has none it kills her too.
struct oKillZone : class_attackable {
    oKillZone();
    void create() override;
    void step() override;
    void draw() override {}
};

// One frame of touching something deadly: a hit and the way back, or without a fall checkpoint death on the spot.
void swallowPlayer(oPlayer& pyxa, Real deathX, Real deathY);
// Throws her back to her fall checkpoint unhurt. Does nothing if she has none or is on her way already.
void rebuffPlayer(oPlayer& pyxa);

}  // namespace qp
