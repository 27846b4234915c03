#pragma once

#include "platform/devices.h"
#include "platform/display.h"
#include "runtime/world.h"

namespace qp {

// Gives the world the machine's time and date in place of its own, which run on the frame count.
void useRealClock(World& world);

// Runs and shows frames until the game or the player quits.
void runMainLoop(World& world, Display& display, Devices& devices);

}  // namespace qp
