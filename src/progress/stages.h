// What is fixed about each stage: its name, its district and its par.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/rooms.h"
#include "runtime/kind.h"

namespace qp {

// The stages that keep a record.
inline constexpr auto validLevelIDs = [] {
    using enum Room;
    return std::array{dozoridoAct1, dozoridoAct2, dozoridoBoss1, dozoridoBoss2, dozoridoAct3, fireAct1,  fireAct2,
                      fireAct3,     fireAct4,     windAct1,      windAct2,      windAct3,     windAct4,  groundAct1,
                      groundAct2,   groundAct3,   groundAct4,    waterAct1,     waterAct2,    waterAct3, waterAct4,
                      zevuvBattle1, deraduBoss,   originSeed,    finalBattle,   credits};
}();

// "LEVEL" for a room that has no name.
std::string_view getLevelName(Room room);
// The district of a hub; for anything else, the Central District.
std::string_view getWorldName(std::optional<Room> hub);
// What the training room calls a kind; "enemy" for one that has no name.
std::string_view getObjectName(Kind kind);

// The hub that a stage belongs to. A hub gives itself.
std::optional<Room> getStageHub(Room room);
// In a stage, makes its hub the current world.
void setStageHub();

struct StagePar {
    Real lvlMaxTime = 125;    // seconds
    Real rezRankLeeway = 45;  // added to the average REZ before it is ranked
};
StagePar stagePar(Room stage);

}  // namespace qp
