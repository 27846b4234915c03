// The player's side of the hubs' pads and portals: she rises, and a beam takes her away.
#pragma once

#include "core/rooms.h"

namespace qp {

struct Player;

// From `curPad` to `nextRoom`, or without one to `nextPad`.
void PlayerGimmick_WarpPad(Player& self);
// From the great portal to `nextRoom`. Only the change of room ends it.
void PlayerGimmick_DistrictWarp(Player& self);
// Beams her down onto `curPad`. Nothing starts it at present.
void PlayerGimmick_DistrictReturn(Player& self);

// What a row of the district menu does.
void PlayerWarpToDistrict(Room hub);

}  // namespace qp
