// The least that a playable room needs. Nothing leads here.
#include "rooms/common.h"

namespace qp {
namespace {

const RoomSettings settings{Room::blankLevelTemplate,
                            {
                                {"view", zoomIn},
                                {"backdrop", practiceBackdrop},
                            }};

}  // namespace
}  // namespace qp
