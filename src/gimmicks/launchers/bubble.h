#pragma once

#include "core/active.h"

namespace qp {

struct Player;

// Swallows her. She can punch it about, and bursts out in a dash that goes on until it meets a wall or the ground.
struct oDashBubble : class_active {
    Real maxCooldown = 15, cooldown;
    Real velX, velY;  // its recoil

    oDashBubble();
    void step() override;
};

// One of the little bubbles behind her.
struct bubbleTrailStruct {
    Real xx, yy;
    Real img;
    Real baseScale, sc;
    Real duration;
    Real velX, velY;
    Real alph = 1;
};

// Streams bubbles behind a bubble dash, or a dash through a dash zone. The first of the latter makes it.
struct fx_bubbleTrail : class_active {
    std::vector<bubbleTrailStruct> bubbles;

    fx_bubbleTrail() { deactiveOverride = true; }
    void step() override;
    void draw() override;
};

// Has her while she is inside.
void PlayerGimmick_Bubble(Player& self);
// The dash out of it.
void PlayerGimmick_BubbleDash(Player& self);

}  // namespace qp
