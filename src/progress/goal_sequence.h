// From the touch of a goal to the end of the stage-clear screen.
#pragma once

#include "core/active.h"
#include "core/rooms.h"

namespace qp {

// The base of every goal: what the sequence needs of it.
struct GoalSequence : class_active {
    Room target = Room::neoH;
    Sound clearMusic;

    Real maxTimer = 100.2;
    Real timer = maxTimer;  // frames left in the run-out
    bool active = false;    // the run-out is over
    bool scoreRecorded = false, nodesSaved = false;
    int bonusNodes = 0;  // paid out so far

    bool goalInPlace = false;     // she does not run off...
    bool freezePlayer = false;    // ...is held still...
    bool teleportPlayer = false;  // ...or leaves in a beam
};

// One frame of the run-out, while `timer` is above 0: stills the world, pays the bonus, banks the nodes and saves.
void goalStuff(GoalSequence& self);
// One frame of the stage-clear screen, after the run-out. It counts the controller's transTimer down.
void showStageClear(GoalSequence& self);

}  // namespace qp
