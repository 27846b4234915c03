#pragma once

#include "enemies/attackable.h"

namespace qp {

// The riot knight: slow behind a shield that stops every blow, and quick once a parry or a stun has cost it that.
struct oEnemyRiot : class_enemy {
    bool shielded = true, blocking = false;
    Real moveCD, maxMoveCD = 120;  // it stands still after a shielded swing

    oEnemyRiot();
    void create() override;
    void step() override;
};

}  // namespace qp
