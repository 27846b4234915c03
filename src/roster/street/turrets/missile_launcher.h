#pragma once

#include "enemies/attackable.h"

namespace qp {

// An indestructible turret that fires one missile after another. Its rotation is 0, 90, 180 or 270.
struct oMissileLauncher : class_enemy {
    oMissileLauncher();
    void create() override;
    void step() override;
};

// The same in a smaller body, which fires at any angle.
struct oMissileLauncherSmall : oMissileLauncher {
    oMissileLauncherSmall();
    void create() override;
    void step() override;
};

// Flies straight and fast, and goes off on whatever it meets or near the player. A hit bats it back as a bomb.
struct oMissile : class_attackable {
    static constexpr Real maxProxTimer = 24;

    Real baseSpeed = 8, baseDirection;
    Real timer = 420;
    Real proxTimer = maxProxTimer;  // the fuse, which burns while she is near

    oMissile();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
