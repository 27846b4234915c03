// Things that throw the player back. Both stay in colour while time is stopped.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// A floating ball that she strikes in mid-air to bounce off it, away from the blow. Nothing breaks it.
struct oBumper : class_attackable {
    Real bumpSpeed = 10.5;
    std::optional<int> ownDepth;  // while it has the player's

    oBumper();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// A springy block that flings her away from its face, which is at its angle plus 90 degrees.
struct oBumperBlock : class_active {
    static constexpr Real maxCooldown = 6, maxShakeFrames = 19.8, shakeMag = 3;

    Real bounceSpeed = 21.3;
    int forceDirX = 0, forceDirY = 0;  // unless 0, it throws this way on that axis
    Real cooldown;
    Real shakeFrames, shakeX, shakeY;
    std::optional<int> ownDepth;

    oBumperBlock();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

}  // namespace qp
