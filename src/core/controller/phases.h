// Phases of the controller's events that live in files of their own.
#pragma once

namespace qp {

struct game_system;

// Reads the start key, and pauses or resumes.
void stepPause(game_system& self);
void stepTimeFreeze(game_system& self);

}  // namespace qp
