#pragma once

#include "runtime/runtime.h"

namespace qp {

// A full-screen interruption. It hides the HUD, holds the player and idle enemies, and plays a timeline.
struct class_cutin : Instance {
    Real initDelay = 30;  // before the timeline starts
    Real frames;          // 0 on the timeline's first run
    Script<> cutinScript;
    Real cutinEndTime = 300;
    bool timeStopped = false;  // it keeps the hitstop running

    void create() override;
    void step() override;
    void draw() override {}
    void onDestroy() override;
};

}  // namespace qp
