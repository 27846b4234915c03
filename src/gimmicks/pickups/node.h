#pragma once

#include "core/active.h"

namespace qp {

// The collectible: currency, fuel for the hyper form, and a heal with every tenth.
// It rests where it is placed until it is pushed; then it slows down, and flies to its target.
struct oNode : class_active {
    Real velX, velY;
    Real grav;          // 0 while it rests. Only a defunct node really falls
    Real addlX, addlY;  // drift, for rows that travel with a scrolling stage
    int frames = 0;     // a loose node starts homing at 40
    bool tangible = false;
    bool defunct = false;   // lost by the player: it falls off the screen
    bool recorded = false;  // counted into the stage's total
    Target target;          // the player, unless it is being paid into something

    oNode();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
    void cleanUp() override;
};

// Throws one node, which comes back to the player.
oNode& spillNode(Real x, Real y, int depth, Real velX, Real velY);
// Spills nodes in all directions, in front of `self`.
void GenerateNodes(const Instance& self, Real x, Real y, int count);
// Throws away nodes that cannot be collected.
void GenerateNodesDefunct(const Instance& self, Real x, Real y, int count);

}  // namespace qp
