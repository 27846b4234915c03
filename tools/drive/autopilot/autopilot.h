#pragma once

#include <optional>
#include <string>

#include "drive/pilot.h"
#include "runtime/room.h"

namespace qp::drive {

struct PilotStyle {
    // Dodges what is about to hit her. Under protection there is no need, and the runs stay as they always were.
    bool defends = true;
    // Goes out of her way for every foe that counts among her KOs, as one who plays for the rank does.
    bool hunts = false;
    // The hub of the only district that she goes on to through the great portal; otherwise she takes them in turn.
    std::optional<Room> district;
    // The label of the mode that she starts from the mode menu and plays to its end, back in that menu.
    std::string mode;
};

// Plays the game by keys alone: it reads the world, but never writes to it. It confirms menus and text boxes, walks
// to the next uncleared door of a hub, follows a stage's route, fights what is in the way and defends herself.
// Thirty seconds without progress is an error that says where.
Pilot autopilot(PilotStyle style = {});

}  // namespace qp::drive
