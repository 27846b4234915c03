#include "core/game.h"

#include <array>

#include "core/rooms.h"
#include "progress/achievements.h"
#include "progress/saves.h"
#include "runtime/files.h"
#include "runtime/table.h"
#include "runtime/world.h"
#include "ui/config.h"
#include "ui/touch/layout.h"

namespace qp {

namespace {

// The files that the game keeps in the save folder, where the player may keep things of their own.
std::vector<std::string> ownFiles() {
    std::vector<std::string> names = {std::string(achievementsFileName), std::string(configFileName),
                                      std::string(touchLayoutFileName)};
    for (int slot = 0; slot <= maxSaveFileNumber; ++slot) names.push_back(getSaveFileName(slot));
    return names;
}

// Why a file of the game's is kept aside (see setFileAside).
constexpr std::array<std::string_view, 2> keptAsideFor = {"damaged", "earlier"};

}  // namespace

void startGame() {
    clearStaleTemporaryFiles(ownFiles(), keptAsideFor);
    // The credits read their table only at the end of the story, too late to find that it is broken.
    static_cast<void>(Table::read("Credits.csv"));
    world().enterRoom(Room::gameInit);
}

}  // namespace qp
