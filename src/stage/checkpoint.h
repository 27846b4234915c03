// The posts at which a restarted stage resumes.
#pragma once

#include "core/active.h"

namespace qp {

// Its origin is where the player reappears.
struct oCheckpoint : class_active {
    bool active = false;  // lit
    int cooldown = 5;

    oCheckpoint();
    void create() override;
    void step() override;
};

// Stands before a boss. Once touched, the pause menu can skip to it on every later visit.
struct oCheckpointBoss : class_active {
    bool active = false;
    int cooldown = 10;

    oCheckpointBoss();
    void create() override;
    void step() override;
};

}  // namespace qp
