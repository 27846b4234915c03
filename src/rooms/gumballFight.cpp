// A developers' hall where the Gumball glides from wall to wall, to a fight tune and without a title card.
#include "bosses/gumball/gumball.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

const RoomSettings settings{Room::gumballFight,
                            {
                                {"view", zoomIn},
                                {"backdrop", [](oBGController& hall) { setLayerAsBackground(hall, "staticBG", {}); }},
                                {"showdown", [](oArena& arena) { arena.type = ARENA_TYPE_MAJOR; }},
                                {"wide", focusWide},
                            }};

}  // namespace
}  // namespace qp
