// Things that carry what touches them along their own angle. A mirrored one runs the other way.
#pragma once

#include "core/active.h"

namespace qp {

struct Conveyor : class_active {
    Real beltSpeed;
    Real baseBeltSpeed;  // the speed that its animation is drawn for
    Real xDir = 1, yDir;

    explicit Conveyor(Real speed) : beltSpeed(speed), baseBeltSpeed(speed) { deactiveOverride = true; }
};

// Level, it carries what stands on it. Upright, it carries the player while she clings to it.
struct oConveyorBelt : Conveyor {
    bool cosmeticRun = false;  // it only looks as if it ran

    oConveyorBelt();
    void create() override;
    void step() override;
    void draw() override;
};

// A torrent that keeps her afloat and sweeps her along. She can jump or dash out of it.
struct oConveyorWater : Conveyor {
    static constexpr int maxInitDelay = 5;
    int initDelay = maxInitDelay;  // in it, until it has her

    oConveyorWater();
    void step() override;
    void draw() override;
};

}  // namespace qp
