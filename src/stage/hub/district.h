#pragma once

#include "core/rooms.h"

namespace qp {

// Whose colours doors, gates and pads wear. These are also the rows of the portals' palette.
enum class District { central, hexane, phospha, nitra, tritium, originSeed };

// By the current room, if that is a district's hub or last act; otherwise Central.
inline District currentDistrict() {
    if (inRoom(Room::fireH, Room::fireAct4)) return District::hexane;
    if (inRoom(Room::groundH, Room::groundAct4)) return District::phospha;
    if (inRoom(Room::windH, Room::windAct4)) return District::nitra;
    if (inRoom(Room::waterH, Room::waterAct4)) return District::tritium;
    return inRoom(Room::originH) ? District::originSeed : District::central;
}

}  // namespace qp
