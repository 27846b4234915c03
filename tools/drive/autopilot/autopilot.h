#pragma once

#include "drive/pilot.h"

namespace qp::drive {

// Plays the game by keys alone: it reads the world, but never writes to it. It confirms menus and text boxes, walks
// to the next uncleared door of a hub, follows a stage's route and fights what is in the way. Thirty seconds without
// progress is an error that says where.
Pilot autopilot();

}  // namespace qp::drive
