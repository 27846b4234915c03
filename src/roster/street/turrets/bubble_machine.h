#pragma once

#include "enemies/attacks/bullet.h"

namespace qp {

// A practice target that blows bubbles to dodge through. Only the counter that follows can break it.
struct oBubbleMachine : class_enemy {
    oBubbleMachine();
    void create() override;
    void step() override;
    void onDestroy() override;
};

// A shot that does no harm.
struct oBubble : oBullet {
    oBubble();
    void create() override;
    void step() override;
};

// Has every machine break in its next step.
void breakBubbleMachines();

}  // namespace qp
