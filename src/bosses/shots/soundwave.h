#pragma once

#include "enemies/attacks/bullet.h"

namespace qp {

// A slow wall of noise that sweeps the player along with it. Solid ground soon swallows it.
struct oVavezirovSoundwave : oBullet {
    oVavezirovSoundwave();
    void create() override;
    void step() override;
};

}  // namespace qp
