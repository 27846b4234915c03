#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oDangerRect;

// A copy of BASTION in hot light. It waits on its rail, backs off a little and then charges along it, three moves of
// 30 px a frame. It hurts only while it charges, and slows her grind while she is inside it.
struct oBastionClone : class_hazard {
    Real delay = 75;  // frames before the charge
    bool soundPlayed = false;

    oBastionClone();
    void create() override;
    void step() override;
    void draw() override;
};

// Where a stretch of rails begins in a stage: from then on copies charge in from the right of the view, on the rail
// nearest to her, until she reaches the end trigger.
struct oBastionCloneTrigger : Zone {
    static constexpr Real maxCooldown = 81;

    Real cooldown = 30;
    bool active = false;
    Real rail1Y = 1856, rail2Y = 2016, rail3Y = 2176;
    Real initRail = rail2Y;  // the first copy always comes down the middle; 0 afterwards
    std::vector<Ref<oDangerRect>> warnings;

    void step() override;
};

struct oBastionCloneTriggerEnd : Zone {
    void step() override;
};

// BASTION as a scene shows it leaving: it rises, backs off and dashes away to the right. It hurts nobody.
struct oBastionRetreat : class_hazard {
    Real delay = 60;
    bool soundPlayed = false;
    Real startX, startY;

    oBastionRetreat();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
