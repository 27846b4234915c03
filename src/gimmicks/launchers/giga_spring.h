#pragma once

#include "enemies/attackable.h"

namespace qp {

struct Player;

// The head of a giga spring. Hit fast enough, it sinks in with her and fires her out; a slow touch only makes it
// wobble. Its health is how far it stands out, so that blows dent it.
struct oSpringBig : class_attackable {
    static constexpr Real maxOffset = 48, maxCooldown = 10, maxTimer = 15, maxBounceFrames = 16;

    int xDir = 1, yDir = 0;
    Real maxBounceSpeed = 20.8;
    bool active = false;  // it has her
    Real cooldown;
    Real timer = maxTimer;                          // until it fires
    Real bounceFrames;                              // of wobbling
    Real springPlayerOffsetX, springPlayerOffsetY;  // her seat

    oSpringBig();
    void create() override;
    void step() override;
    void draw() override { drawSelf(*this); }

    // 0 pressed flat, 1 at rest, and more just after a shot.
    Real extension() const { return (HP - 1) / (maxHP - 1); }
};

// What a room places. It points along its angle, and makes its own head.
struct oSpringBig_base : class_active {
    Ref<oSpringBig> spring;

    oSpringBig_base();
    void create() override;
    void draw() override;
};

// Has her while the spring sinks in.
void PlayerGimmick_GigaSpring(Player& self);

}  // namespace qp
