#pragma once

#include "core/rooms.h"

namespace qp {

// Whose colours doors, gates and pads wear: a hub's or a Diva's district. Elsewhere, Central's.
inline District currentDistrict() {
    const RoomFacts& facts = here();
    const bool wearsItsColours = facts.type == ROOM_TYPE_HUB || facts.divaFight;
    return wearsItsColours ? facts.district.value_or(District::central) : District::central;
}

}  // namespace qp
