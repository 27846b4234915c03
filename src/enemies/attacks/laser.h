// Beams. Each runs down its sprite from the origin, so rotation 0 points down and 90 right; scaleX is its width.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// Shoots out to full length, hurts for a while and thins away. It then tells its attacker whether it hit.
struct oLaser : class_hazard {
    Real duration = 30;
    Real decayRate = 0.5;
    Real maxScale = 1920;
    Real angTo;  // it sweeps towards this
    bool randomScale = false;
    bool projInit = false;
    Ref<class_attackable> attacker;

    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;
};

// A harmless beam that marks a teleport or an arrival.
struct fx_teleportLaser : class_active {
    Real duration = 30;
    Real expandRate = 3, decayRate = 0.67;
    Real maxScale = 500;
    bool randomScale = false;
    Real startXScale = 1;
    bool active = false;

    void create() override;
    void step() override;
};

// Fires a laser, behind the shooter.
oLaser& ShootLaser(const Instance& self, Real x, Real y, Sprite sprite, Real angle, Real width);
// Shows a teleport beam, in front of `self`.
fx_teleportLaser& createTeleportLaser(const Instance& self, Real x, Real y, Sprite sprite);

}  // namespace qp
