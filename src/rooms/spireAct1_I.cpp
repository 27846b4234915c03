// The lava spire's first draft, ice side: the ice titan's frozen hall, and a ledge over the lava lake.
#include "bosses/ice_titan/ice_titan.h"
#include "rooms/spire.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

void iceHall(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<oIceTitan>;
}

const RoomSettings settings{Room::spireAct1_I,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", practiceBackdrop},
                                {"goal", leadsToTheGlobalHub},
                                {"wide", focusWide},
                                {"iceHall", iceHall},
                                {"iceView", [](trigCameraFocus& area) { area.cameraScale = 1; }},
                            }};

}  // namespace
}  // namespace qp
