// The doors and the music that every hub sets up alike.
#pragma once

#include "art/stage/doors.h"
#include "core/audio/triggers.h"
#include "progress/records.h"
#include "stage/hub/door.h"

namespace qp {

struct Act {
    std::string label, title;
    Room stage;
    std::string_view previousDoor, nextDoor;  // their names in the map; empty for none
};

// A door in a district's chain of acts. It opens once the act before it is cleared.
inline void actDoor(oDoor& door, const Act& act) {
    door.levelChar = act.label;
    door.lvlTitle = act.title;
    door.destination = act.stage;
    if (!act.previousDoor.empty()) door.prevRoom = placed<oDoor>(act.previousDoor);
    if (!act.nextDoor.empty()) door.nextRoom = placed<oDoor>(act.nextDoor);
}

// A boss is not named until it has been beaten.
inline std::string bossTitle(std::string_view boss, Room stage) {
    return fmt::format("-VS {}-", stageCleared(stage) ? boss : "???");
}

// A door that is always open, and shows a sign in place of scores.
inline void practiceDoor(oDoor& door, Room destination, std::string sign, std::string title) {
    door.levelChar = "T";
    door.destination = destination;
    door.levelText = std::move(sign);
    door.lvlTitle = std::move(title);
    door.levelDoor = door.locked = false;
}

inline void trainingDoor(oDoor& door) {
    practiceDoor(door, Room::training_room, "Training Room", "-TRAINING ROOM-");
    door.sprite = sTrainingDoor;
}

// Only marks where she comes back from that room.
inline void unseenDoor(oDoor& door, Room from) {
    door.destination = from;
    door.locked = door.controllable = false;
    door.doorForceInvis = door.textForceInvis = true;
}

// Shows the scores of the duel with Rudez, beside the way to it.
inline void rudezDoor(oDoor& door, std::string title) {
    unseenDoor(door, Room::dozoridoBoss2);
    door.levelChar = "none";
    door.lvlTitle = std::move(title);
    door.sprite = sTutorialDoor;
}

// Trades one track of the hub's pair for the other.
inline void crossFade(trig_musicGroup& area, Sound from, Sound to) {
    area.musicToFadeOut = {from};
    area.musicToFadeIn = {to};
}

}  // namespace qp
