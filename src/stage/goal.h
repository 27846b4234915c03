// The ways out of a stage.
#pragma once

#include "progress/goal_sequence.h"

namespace qp {

// Touching it records the stage, plays the stage-clear screen and leaves for `target`.
struct oGoal : GoalSequence {
    bool playerHit = false;
    bool camFocus = true;  // the camera frames it when she comes near
    // Runs instead of leaving, on every frame until it starts a scene or clears `active`.
    Script<> postGoalScript;

    oGoal();
    void create() override;
    void roomStart() override;
    void step() override;
};

// An unseen goal that waits until a script arms it.
struct oGoalTrig : oGoal {
    bool trigger_active = false;

    oGoalTrig();
    void step() override;
    void draw() override;
};

// In the alternate modes only: arms itself once no arena covers it, and beams her away.
struct oGoalTrigAlt : oGoalTrig {
    void create() override;
    void step() override;
};

// In the alternate modes only: stops her where she stands, and beams her away.
struct oGoalAlt : oGoal {
    void create() override;
};

// A plain exit, with no record and no ceremony.
struct oLevelTrans : Zone {
    Room destination = Room::neoH;
    bool active = false;

    oLevelTrans() { deactiveOverride = true; }
    void step() override;
};

// A district act's goal leads on to the next act with "AUTO NEXT LEVEL" on, and back to the district's hub otherwise.
void leadOnFromTheAct(oGoal& goal);

// Turns the camera to a goal while the player is near it, and lets it go otherwise. The margin widens the view.
void frameGoalWhenNear(const Instance& goal, Real extraMargin = 0);

}  // namespace qp
