#include "core/game.h"

#include "core/rooms.h"
#include "runtime/files.h"
#include "runtime/table.h"
#include "runtime/world.h"

namespace qp {

void startGame() {
    clearStaleTemporaryFiles();
    // The credits read their table only at the end of the story, too late to find that it is broken.
    static_cast<void>(Table::read("Credits.csv"));
    world().enterRoom(Room::gameInit);
}

}  // namespace qp
