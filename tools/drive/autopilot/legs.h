#pragma once

#include "drive/autopilot/hands.h"

namespace qp {
struct oPlayer;
}

namespace qp::drive {

// Heads straight for a spot as a player would: over steps and gaps, up walls, down through platforms, and with a dash
// where a jump falls short. It plans nothing; the way round anything is the route's business.
void headFor(const oPlayer& pyxa, Real x, Real y, Hands& hands);

// On the jet or in her endless flight, where she steers up and down as freely as across.
bool flies(const oPlayer& pyxa);

// On her feet in a wind that blows against her way.
bool inAHeadwind(const oPlayer& pyxa, int way);

// Holds the nearest of the eight directions to a spot.
void aimAt(const oPlayer& pyxa, Real x, Real y, Hands& hands);

}  // namespace qp::drive
