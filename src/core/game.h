// How a program gets the game going: `World world(roomNames(), seed); startGame();`, then one runFrame() per frame.
#pragma once

#include <span>

#include "runtime/room.h"

namespace qp {

std::span<const RoomName> roomNames();
// Enters the boot room.
void startGame();

}  // namespace qp
