// The run home at dawn, through the credits.
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/goal.h"

namespace qp {
namespace {

const RoomSettings settings{Room::credits,
                            {
                                {"close", zoomInAtPlayer},
                                {"treadmill", makeTreadmillHoldingMoves},
                                {"home", [](oGoal& goal) { goal.target = Room::globalH; }},
                            }};

}  // namespace
}  // namespace qp
