// A developers' hall where AFAEA holds the far end.
#include "bosses/afaea/afaea.h"
#include "rooms/halls.h"

namespace qp {
namespace {

const RoomSettings settings{Room::afaeaFight,
                            {
                                {"view", zoomIn},
                                {"backdrop", hallBackdrop},
                                {"showdown", bossArena<oAFAEA>},
                                {"sheriff", [](oAFAEA& boss) { static_cast<ArenaBox&>(boss) = mapBox("sheriff"); }},
                            }};

}  // namespace
}  // namespace qp
