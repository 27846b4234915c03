// What is fixed about each stage: its name, its district and its par.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/rooms.h"
#include "runtime/kind.h"

namespace qp {

// The stages that keep a record.
std::span<const Room> validLevelIDs();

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

StagePar stagePar(Room stage);

}  // namespace qp
