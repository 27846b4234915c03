// What the four rooms of the lava spire's first draft share: under the practice rooms' backdrop of the spire over its
// lava lake, which streams past, winds that hold Pyxa on the spot facing right.
#pragma once

#include "gimmicks/zones/wind.h"
#include "rooms/common.h"
#include "stage/goal.h"

namespace qp {

// Runs her on the spot at `pace` times her walk, facing right.
inline void spireTreadmill(oWind& wind, Real pace) {
    wind.absVelX = pace * player().walkSpeed;
    wind.strengthX = -wind.absVelX;
    wind.forceDir = 1;
}

// The same, with her rails slowed by `railDrag` and her own speed left out of it.
inline void spireTreadmillOnRails(oWind& wind, Real pace, Real railDrag) {
    spireTreadmill(wind, pace);
    wind.grindAccX = railDrag;
    wind.ignoreMomentum = true;
}

// She runs at three quarters of the belt's pace against a push of one and a half: she gives ground if she stands, and
// on a rail it holds her back too. Unlike the belts, it leaves her free to turn round.
inline void spireHeadwind(oWind& wind) {
    const Real belt = 0.67 * player().walkSpeed;
    wind.absVelX = belt * 0.75;
    wind.strengthX = -belt * 1.5;
    wind.grindAccX = -0.5;
}

// The same, but it keeps her facing into it, as the belts do.
inline void spireHeadwindFacingOn(oWind& wind) {
    spireHeadwind(wind);
    wind.forceDir = 1;
}

// Ten times her walk against her: the end of a run, which she cannot pass.
inline void spireGale(oWind& wind) {
    wind.strengthX = -(player().walkSpeed * 2 * 5);
    wind.grindAccX = -1.5;
    wind.forceDir = 1;
}

// Nothing of the spire stands yet: its goals lead back to the global hub.
inline void leadsToTheGlobalHub(oGoal& goal) { goal.target = Room::globalH; }

// The belt that most of these rooms use.
inline void spireBelt(oWind& wind) { spireTreadmillOnRails(wind, 0.67, -1); }

}  // namespace qp
