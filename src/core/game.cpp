#include "core/game.h"

#include "runtime/world.h"

namespace qp {

void startGame() { world().enterRoom(roomNames().front().room); }

}  // namespace qp
