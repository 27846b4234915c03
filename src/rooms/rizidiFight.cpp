// A developers' hall where Rizidi guards the far end with its orbs.
#include "bosses/rizidi/rizidi.h"
#include "rooms/halls.h"

namespace qp {
namespace {

const RoomSettings settings{Room::rizidiFight,
                            {
                                {"view", zoomIn},
                                {"backdrop", hallBackdrop},
                                {"gunnery", bossArena<oRizidi>},
                                {"wide", focusWide},
                            }};

}  // namespace
}  // namespace qp
