// The white flash that carries the player from one arena of a fight to the next, wherever she stands.
#pragma once

#include "core/backdrop/parallax.h"

namespace qp {

// Leaves by the camera focus nearest the caller. The room wires that point to a portal end in the next arena.
void OGN_ArenaTransition(Instance& self);
// Leaves by the camera focus nearest the player, for the nearest trig_portalBattleEnd.
void OGN_ArenaTransition2();
// Leaves by the wire under the caller itself.
void OGN_ArenaTransition3(Instance& self);

// Gives the Origin Seed its own scenery back after the bosses' arenas.
void OGN_BackgroundReset(SwapStyle style = {});

}  // namespace qp
