// A developers' hall where Khalifa waits in her narrow box.
#include "bosses/khalifa/khalifa.h"
#include "rooms/halls.h"

namespace qp {
namespace {

const RoomSettings settings{Room::khalifaFight,
                            {
                                {"view", zoomIn},
                                {"backdrop", hallBackdrop},
                                {"duel", bossArena<oKhalifa>},
                            }};

}  // namespace
}  // namespace qp
