#pragma once

#include "core/active.h"

namespace qp {

struct Player;

// Shows the mask that Pyxa's move hits with, in debug mode and in the training room.
struct oHitbox : class_active {
    oHitbox() { deactiveOverride = hitstopIgnore = true; }
    void create() override;
    void step() override;
    void draw() override;
};

// Debug mode or the training room asks for it.
bool hitMaskViewIsWanted();
// By the training room's switch, and elsewhere in debug mode.
bool hitMasksAreShown();
// A hit mask has no picture, so this fills in its shapes.
void drawMaskShapes(const Instance& self, Color color);

// Puts the view up if one is wanted and none is there.
void showHitMask(Player& self, Sprite mask);

}  // namespace qp
