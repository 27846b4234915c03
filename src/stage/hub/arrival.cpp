/*
 * Places the player on her return to a hub: first at a door that leads to lastRoom, then at the
 * big portal if lastRoom is one of the listed hubs, so the portal wins over a door. The door to
 * mark as cleared is found by the placed id kept in currentLevel.
 */
#include "stage/hub/arrival.h"

#include "core/core.h"
#include "player/player.h"
#include "progress/records.h"
#include "stage/hub/door.h"
#include "stage/hub/portals.h"

namespace qp {
namespace {

void standAtDoor(oPlayer& pyxa, const oDoor& door) {
    constexpr Real showFrames = 90;
    pyxa.x = door.x;
    pyxa.y = door.box().bottom - 40;

    const oDoor* next = door.nextRoom.get();
    // The next door is shown only if this stage is cleared and the next is not, so the view stops
    // coming once she has beaten both. Control is held back for the same 90 frames.
    if (!next || !stageCleared(door.destination) || stageCleared(next->destination)) return;
    camCutsceneFocus(next->x, next->y - 32, showFrames, 3);
    pyxa.noControlFrames = showFrames;
}

bool isReachedByPortal(Room hub) {
    using enum Room;
    return hub == fireH || hub == windH || hub == waterH || hub == groundH || hub == originH;
}

}  // namespace

void placePlayerInHub() {
    oPlayer* pyxa = first<oPlayer>();
    const std::optional<Room> lastRoom = game().lastRoom;
    if (!pyxa || !lastRoom || inRoom(Room::originH)) return;

    for (const oDoor& door : each<oDoor>()) {
        if (door.destination == *lastRoom) standAtDoor(*pyxa, door);
    }
    if (const auto* portal = first<oGHPortalBig>(); portal && isReachedByPortal(*lastRoom)) {
        pyxa->x = portal->x;
        pyxa->y = portal->box().top - 32;
    }
}

void markLastDoorCleared() {
    // A new game begins in the first act, through no door.
    const std::optional<int> used = game().currentLevel;
    for (oDoor& door : each<oDoor>()) {
        if (used ? door.placedId() == *used : door.destination == Room::dozoridoAct1) door.lvlClear = true;
    }
}

}  // namespace qp
