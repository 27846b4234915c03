// Coming back to a hub.
#pragma once

namespace qp {

// Stands the player at the door or the portal that leads to the room she has just left.
void placePlayerInHub();
// Shows the door that she last went through as cleared, before it has read its record.
void markLastDoorCleared();

}  // namespace qp
