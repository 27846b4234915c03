// The end of the demo. The controller moves on by itself.
#include "core/core.h"
#include "player/doubles.h"
#include "rooms/notice.h"
#include "rooms/treadmill.h"

namespace qp {
namespace {

// Plays the closing screen without input: the runner loses control and is forced to run, while
// makeTreadmill sets a wind against her that keeps her in place.
void runner(oPlayerCutscene& pyxa) {
    pyxa.noControlFrames = 99999;
    pyxa.hasControl = false;
    pyxa.forceRun = true;
}

// The headline call returns the text, so "end" can set its blink on the spot.
const RoomSettings settings{Room::thankYouDemo,
                            {
                                {"runner", runner},
                                {"treadmill", makeTreadmill},
                                {"thanks", [](oText& text) { headline(text, "THANKS FOR PLAYING!", 0.5); }},
                                {"end", [](oText& text) { headline(text, ">END OF DEMO<", 0.5).blink = true; }},
                                {"close", [](oCamera& eye) { eye.zoom = eye.currentZoom = eye.defaultZoom; }},
                            }};

}  // namespace
}  // namespace qp
