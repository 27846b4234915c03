#pragma once

#include "enemies/attacks/bullet.h"

namespace qp {

// A shot that is lobbed to the right or left (motionDir 0 or 180) and bounces. Each bounce shortens its life.
struct oMortarBall : oBullet {
    bool bounces = true;    // otherwise it settles on a floor and bursts on a wall
    bool collidesX = true;  // with walls; `collides` is for floors

    oMortarBall();
    void create() override;
    void step() override;
};

// The pair of short-lived balls that a bomb throws to both sides, in front of itself.
void scatterMortarBalls(const Instance& bomb, Real speed = 6);

}  // namespace qp
