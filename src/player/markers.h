// Signs drawn over the picture for the one who plays.
#pragma once

#include "runtime/ref.h"

namespace qp {

struct class_attackable;

// An arrow beside Pyxa that shows the held direction.
struct oPlayerCursor : Instance {
    oPlayerCursor();
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

// Marks the enemy that a neutral dash would fly to.
struct oPhantomDashReticle : Instance {
    static constexpr int maxTimer = 60;

    Ref<class_attackable> enemyToTarget;
    bool active = false;
    int timer = maxTimer;
    Real guiX, guiY;

    oPhantomDashReticle();
    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
    void onDestroy() override;
};

}  // namespace qp
