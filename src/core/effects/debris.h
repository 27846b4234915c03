#pragma once

#include "enemies/ko.h"

namespace qp {

// A harmless flying piece of something broken. It holds whatever frame its maker gives it.
struct fx_debris : enemy_dead {
    Real timer = 120;

    fx_debris();
    void create() override;
    void step() override;
    void draw() override;

    // Takes a random frame of a sprite.
    void showPieceOf(Sprite pieces);
};

}  // namespace qp
