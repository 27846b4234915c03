#pragma once

#include "enemies/attackable.h"

namespace qp {

// An enemy's shot, which flies straight along motionDir. It is so light that it hurts even a dashing player.
struct oBullet : class_hazard, class_projHazard {
    Real baseSpeed = 9;
    Real timer = 120;  // runs three times as fast off screen
    bool collides = true;
    bool destroyOnContact = true;
    bool autoAngle = true;  // otherwise it is drawn upright
    int yDir = 1;

    oBullet();
    void create() override;
    void step() override;
    void draw() override;
    void onDestroy() override;

    // The top of a shot's step: gives it its speed, or stops it and gives false in a pause or hitstop.
    bool keepFlying();
};

// Fires a bullet, at the given depth or else in front of the shooter.
oBullet& ShootBullet(const Instance& self, Real x, Real y, Sprite sprite, Real direction, Real speed, Real size,
                     std::optional<int> depth = {});
// Fires one that passes through walls, in front of the given depth or else of the shooter.
oBullet& ShootBullet_NoCollide(const Instance& self, Real x, Real y, Sprite sprite, Real direction, Real speed,
                               Real size, std::optional<int> depth = {});

}  // namespace qp
