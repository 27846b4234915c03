// Pictures that can be laid over Pyxa for the length of a move. No move uses one at present.
#pragma once

#include "core/active.h"

namespace qp {

// The end of any move removes them all.
struct AttackOverlay : class_active {};

// A fist, drawn as an outline.
struct oFist : AttackOverlay {
    oFist() { visible = false; }
    void create() override;
    void draw() override;
};

// Plays once, posed as she is, and then stands still.
struct oAttack : AttackOverlay {
    bool done = false;

    void create() override;
    void step() override;
};

// Is posed and shaded as she is, for as long as she attacks.
struct oPlayerAttack : AttackOverlay {
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
