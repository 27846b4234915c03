// What the bosses of the second acts share: they ride along beside Pyxa, a wall that she can stand on.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// It starts in phase two, faces left, floats, and is never pushed.
struct VehicleBoss : class_enemy {
    Ref<> marker;  // the point that it keeps to
    Real maxNodeSpawnTimer = 135, nodeSpawnTimer = 270;

    void create() override;
};

// The top of its step. True if that must return: the arena is not open, or the boss is frozen.
bool vehicleMustWait(VehicleBoss& self);
// Covers one part in `rate` of the way to its marker, and leaves afterimages while that is far.
void followMarker(VehicleBoss& self, Real rate, Real maxSpeed, ShaderColor trailColor);
// Solid, except while the player is inside it and would be trapped.
void updateSolidity(VehicleBoss& self);
// Counts down, and is true whenever the next nodes should come.
bool nodesAreDue(VehicleBoss& self);

// Room settings for the marker at which every attempt starts.
void markStart(Instance& marker);

}  // namespace qp
