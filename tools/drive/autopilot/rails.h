#pragma once

#include "drive/autopilot/hands.h"

namespace qp {
struct class_attackable;
struct oPlayer;
}  // namespace qp

namespace qp::drive {

// Where rails run one above another, she leaves the one she grinds when something comes along it or is marked to
// land on it, for the nearest that is clear: up with a jump, down through a rail that lets her drop. True when it has
// taken the hands for this frame.
bool changeRails(const oPlayer& pyxa, Hands& hands);

// What stands across another rail near her, and is no boss that comes and goes, she goes to that rail for: up with a
// jump well short of it, down through a rail that lets her drop. True when it has taken the hands for this frame.
bool rideToFoe(const oPlayer& pyxa, const class_attackable& foe, Hands& hands);

// A rail that has brought her to a stop, or that carries her back, does not turn her round by itself: she boosts along
// it, or hops to get going. `stalled` is how many frames she has stood on it.
bool getMovingAgain(const oPlayer& pyxa, int way, int stalled, Hands& hands);

}  // namespace qp::drive
