// The doors and the music that every hub sets up alike.
#pragma once

#include <array>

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

// A district's chain of four acts as its hub's doors "act1" to "act4" show it; the second is its boss's. The stages
// behind the doors are the district's acts in the room table.
struct ActChain {
    District district;
    std::array<std::string_view, 4> titles;  // the second is the boss's name
    bool bossShowsTheWayOn = true;           // the boss's door links on to the third act's
    bool farDoorsKeepUp = true;              // the third and fourth doors stay active off screen
};

// The door of one act of a district, numbered from 1; the first is always open.
template <const ActChain& chain, int number>
void districtDoor(oDoor& door) {
    static_assert(number >= 1 && number <= 4);
    constexpr std::string_view doors[] = {"", "act1", "act2", "act3", "act4", ""};
    const Room stage = actOf(chain.district, number).value();
    const std::string_view title = chain.titles[number - 1];
    const bool linksOn = number != 2 || chain.bossShowsTheWayOn;
    actDoor(door, {std::to_string(number), number == 2 ? bossTitle(title, stage) : std::string(title), stage,
                   doors[number - 1], linksOn ? doors[number + 1] : ""});
    if (number == 1) {
        door.firstLevel = true;
        door.locked = false;
    }
    if (number >= 3 && chain.farDoorsKeepUp) door.deactiveOverride = true;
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

// Only marks where she comes back from that room: it shows no scores and no sign, so that a door beside it keeps its
// panel to itself.
inline void unseenDoor(oDoor& door, Room from) {
    door.destination = from;
    door.locked = door.controllable = door.levelDoor = false;
    door.doorForceInvis = door.textForceInvis = true;
    door.levelText = door.lvlTitle = "";
}

// Shows the scores of the duel with Rudez, beside the way to it.
inline void rudezDoor(oDoor& door, std::string title) {
    unseenDoor(door, Room::dozoridoBoss2);
    door.levelDoor = true;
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
