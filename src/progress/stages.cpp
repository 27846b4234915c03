/*
 * Reads names, hubs and pars out of the room and kind tables, and puts a stock word where a name
 * is empty.
 */
#include "progress/stages.h"

#include "core/game_system.h"

namespace qp {

std::string_view getLevelName(Room room) {
    const std::string_view name = roomFacts(room).name;
    return name.empty() ? "LEVEL" : name;
}

std::string_view getWorldName(std::optional<Room> hub) {
    const std::string_view name = roomFacts(hub.value_or(Room::neoH)).worldName;
    return name.empty() ? "CENTRAL DISTRICT" : name;
}

std::string_view getObjectName(Kind kind) {
    const std::string_view name = factsOf(kind).shownAs;
    return name.empty() ? "enemy" : name;
}

// The list is built on the first call, in the order of the room table. It is static and not
// changed afterwards, so the span stays valid.
std::span<const Room> validLevelIDs() {
    static const std::vector<Room> stages = [] {
        std::vector<Room> kept;
        for (const RoomFacts& facts : roomTable()) {
            if (facts.keepsRecord) kept.push_back(facts.room);
        }
        return kept;
    }();
    return stages;
}

std::optional<Room> getStageHub(Room room) { return roomFacts(room).hub; }

// A room without a hub leaves the current world as it was.
void setStageHub() { game().currentWorld = getStageHub(room()).value_or(game().currentWorld); }

StagePar stagePar(Room stage) { return roomFacts(stage).par; }

}  // namespace qp
