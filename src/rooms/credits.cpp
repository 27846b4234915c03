// The run home at dawn, through the credits.
#include "core/core.h"
#include "rooms/treadmill.h"
#include "stage/goal.h"

namespace qp {
namespace {

void close(oCamera& eye) {
    eye.zoom = eye.currentZoom = eye.defaultZoom;
    eye.x = player().x;
    eye.y = player().y;
}

void treadmill(oWind& wind) {
    makeTreadmill(wind);
    wind.ignoreAttack = true;
}

const RoomSettings settings{Room::credits,
                            {
                                {"close", close},
                                {"treadmill", treadmill},
                                {"home", [](oGoal& goal) { goal.target = Room::globalH; }},
                            }};

}  // namespace
}  // namespace qp
