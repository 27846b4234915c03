#include "core/game.h"

#include "core/rooms.h"
#include "runtime/world.h"

namespace qp {

void startGame() { world().enterRoom(Room::gameInit); }

}  // namespace qp
