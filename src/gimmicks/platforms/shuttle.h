// Platforms that travel at a steady speed: shuttles, which turn round by the clock, and lifts, which wait for a rider.
#pragma once

#include "gimmicks/platforms/jump_thru.h"

namespace qp {

// Out and back in legs of equal time.
struct ShuttleRun {
    Real horzSpeed, vertSpeed;  // of this leg
    Real maxOsc;                // frames to a leg
    Real oscFrames;             // left of this one
    Real velX, velY;            // how far it went in this frame
    bool active = true;

    // Sets the length of every leg, the first included.
    void setLeg(Real frames) { oscFrames = maxOsc = frames; }
};

// Halts for good any shuttle or lift that reaches it.
struct trig_platStop : Zone {
    trig_platStop() { deactiveOverride = true; }
};

// A one-way platform that shuttles.
struct oMovingPlat : oJumpThru, ShuttleRun {
    bool playerActivated = false;  // it waits while she is away
    bool stopped = false;

    oMovingPlat();
    void step() override;
};

// Takes its rider up and keeps her in its middle. Without one it sinks to the floor below.
struct oElevator : oMovingPlat {
    bool reverse = false;  // takes her down, and comes back up

    oElevator();
    void create() override;
    void step() override;
};

// Takes its rider sideways, as far as the next wall, and stays there.
struct oElevatorHorz : oMovingPlat {
    oElevatorHorz();
    void create() override;
    void step() override;
};

// A solid block that shuttles, and shoves her with any of its sides. Not even hitstop holds it.
struct oDeflectPlat : class_active, ShuttleRun {
    oDeflectPlat();
    void create() override;
    void step() override;
};

}  // namespace qp
