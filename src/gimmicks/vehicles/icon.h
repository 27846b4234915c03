// The signs that announce a stretch on the board or the jet, and the flourish with which she gets on and off.
#pragma once

#include "core/active.h"

namespace qp {

struct Player;

// Floats over a start or an end trigger. It shows the board unless told otherwise.
struct oGimmickIcon : class_active {
    bool active = false;           // she has taken it
    bool activeEnd = false;        // she has finished its stretch
    Script<Player> gimmickScript;  // which ride it shows

    oGimmickIcon();
    void step() override;
};

// Holds the whole game while four copies of an icon whirl round her.
struct IconSpiral : class_active {
    static constexpr Real maxOffset = 320;

    Real maxTimer, timer;
    Real angle;
    Real playerX, playerY;
    Real offset = maxOffset;

    explicit IconSpiral(Real frames);
    void create() override;
    void draw() override {}
};

// They close in, and then the ride starts.
struct oGimmickTransition : IconSpiral {
    Script<Player> gimmickScriptTo;

    oGimmickTransition() : IconSpiral(75) {}
    void step() override;
};

// They fly apart.
struct oGimmickTransitionEnd : IconSpiral {
    oGimmickTransitionEnd() : IconSpiral(12) {}
    void step() override;
};

// For a start trigger. Runs `start` at once if no icon is over it, after the transition if a fresh one is, and else
// never.
void announceRide(const Instance& trigger, Script<Player> ride, void (*start)());
// For an end trigger. Gives the icon over it, now finished, if there is one.
oGimmickIcon* finishIcon(const Instance& trigger, Script<Player> ride);
// Starts the end transition.
void seeRideOff(const Instance& at, Script<Player> ride);

}  // namespace qp
