// Pyxa's stand-ins for scenes. They carry her record, but a query for oPlayer does not find them.
#pragma once

#include <optional>

#include "player/player.h"

namespace qp {

// Runs and jumps by all her rules, with nobody at the controls.
struct oPlayerCutscene : Player {
    void create() override;
    void step() override;
    void draw() override;
};

// A figure that a scene poses.
struct oPlayerCutscene2 : Player {
    bool silhouette = false;
    std::optional<ShaderColor> overrideCol;  // of the silhouette
    Real shake;
    Real floatDist, floatTime = 60;

    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
