// The title screen: Pyxa runs the East Highway at dusk until a key sets her off.
#include "core/core.h"
#include "rooms/notice.h"
#include "rooms/treadmill.h"

namespace qp {
namespace {

void runner(oPlayer& pyxa) {
    pyxa.noControlFrames = 999'999'999;
    pyxa.hasControl = false;
    pyxa.forceRun = true;
}

void edition(oText& text) {
    if (!game().htmlBuild) return destroy(text);
    headline(text, "-HTML VERSION-", 0.25);
}

const RoomSettings settings{Room::start,
                            {
                                {"runner", runner},
                                {"treadmill", makeTreadmill},
                                {"edition", edition},
                                {"close", [](oCamera& eye) { eye.zoom = eye.currentZoom = eye.defaultZoom; }},
                                {"endless", [](fxSpeedLines& lines) { lines.forceFrames = 3'599'999'996'400; }},
                            }};

}  // namespace
}  // namespace qp
