#pragma once

#include "enemies/attackable.h"

namespace qp {

// The reward that a boss leaves behind its attacks: hit it before it fades, and it bursts into nodes.
struct oStarNode : class_attackable {
    Real maxSpeed = 21.44;
    Real groundY;         // the line on which it comes to rest
    Real duration = 180;  // runs only while it is in view and not rising
    Real oscAng;
    Real spawnDelay;     // hidden for so long
    bool super = false;  // drifts through the final fights instead of falling
    int nodes = 5;

    oStarNode();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// Pops a star up in front of `self`, to land on the floor at groundY.
oStarNode& createStarNode(const Instance& self, Real x, Real y, Real groundY, Real spawnDelay = 0);
// Sets a super star adrift. Null if there is no player.
oStarNode* createSuperStarNode(Real x, Real y, Real velX, Real velY);

}  // namespace qp
