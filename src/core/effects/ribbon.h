#pragma once

#include <span>

#include "core/active.h"

namespace qp {

// The cosmetic ribbon that streams along the player's last positions. Its sprite is a cross-section.
struct fx_flagTrail : class_active {
    static constexpr int duration = 20;
    struct Point {
        Real x, y;
    };

    std::array<Point, duration> positions;  // newest first
    int curPos = 0;                         // how many are stored
    Point player;                           // where she is, which on a wall is a little off the newest point
    int curSprite = 0;                      // for a developer who leafs through them all

    fx_flagTrail() { deactiveOverride = true; }
    void step() override;
    void draw() override;
};

// Every ribbon, by its trail id. The first is none.
std::span<const Sprite> trailSprites();

// Cuts the ribbon, so that it is not drawn across a teleport.
void resetFlagTrailPosition();

}  // namespace qp
