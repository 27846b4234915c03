// A developers' hall where the Admiral calls up its dragonflies.
#include "bosses/admiral/admiral.h"
#include "rooms/halls.h"

namespace qp {
namespace {

const RoomSettings settings{Room::admiralFight,
                            {
                                {"view", zoomIn},
                                {"backdrop", hallBackdrop},
                                {"squadron", bossArena<oAdmiral>},
                                {"wide", focusWide},
                            }};

}  // namespace
}  // namespace qp
