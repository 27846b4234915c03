#pragma once

#include "core/active.h"
#include "core/rooms.h"

namespace qp {

// The persistent holder that announces a room as it starts.
struct game_level : class_system {
    std::optional<Room> lastLevel;  // the last one announced; a restart at its checkpoint is not announced again
    bool clearingStage = false;     // the stage-clear screen is up, so the HUD hides

    void create() override;
    void roomStart() override;
};

struct TitleCard {
    std::string top, bottom;
    Color color = colors::white;
};
// Nothing for a room that is not announced as it starts.
std::optional<TitleCard> titleCardOf(Room room);

}  // namespace qp
