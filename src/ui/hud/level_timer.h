#pragma once

#include <optional>

#include "runtime/instance.h"

namespace qp {

// The clock at the top of a stage. It keeps the real time and a time counted in frames, both in microseconds.
struct oLevelTimer : Instance {
    Real initTime;  // the real clock at 0:00. Moving it on takes a span out of the time
    Real elapsedTime, elapsedFrameTime;

    bool frozen = false;
    bool overrideFrozen = false;  // held by something that a pause does not end
    std::optional<Real> freezeStart;
    Real pauseStart;

    bool meetingPlayer = false;

    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;

    // The one of the two times that the options ask for.
    Real shownTime() const;
    // Goes on from the times of a checkpoint or of the stage before.
    void resumeFrom(Real time, Real frameTime);
};

// These do nothing in a room without a timer.

// Stops or starts it for a moment of play.
void freezeLevelTimer(bool frozen);
// The same for a text box, a cut-in or the goal.
void holdLevelTimer(bool held);
// In an alternate mode: keeps its times for the next stage or attempt.
void carryLevelTimer();

}  // namespace qp
