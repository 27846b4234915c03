// Blocks of hard glass, which turn enemy shots back toward the player.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// How far a block shakes on each axis while its `shakeFrames` run, and the flag that breaks it from outside.
struct GlassBlock {
    Real shakeX, shakeY;
    bool destroySelf = false;
};

// Damage does nothing to it: only a full break meter shatters it. The last one to go completes its objective.
struct oDeflector : class_enemy, GlassBlock {
    Real curHP = 10;
    bool drillZoneCheck = false;  // it has looked whether it is buried

    oDeflector();
    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;
};

// The first kind, which attacks pass through.
struct oDeflectorOld : class_attackable, GlassBlock {
    oDeflectorOld();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
