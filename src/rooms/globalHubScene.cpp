// The bridge into the tunnels. Pyxa runs on the spot while it scrolls by, until Axis stands in her way.
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"

namespace qp {
namespace {

// It starts on her, and settles on the whole group.
void fixedView(oCamera& eye) {
    playZoomAtPlayer(eye);
    eye.follow = kind<oCameraFocus>;
}

void tunnelWall(oBGController& tunnel) {
    setLayerAsBackground(tunnel, "Wall", {.scrollX = 0.8, .speedX = -4, .scale = 2});
}

const RoomSettings settings{Room::globalHubScene,
                            {
                                {"fixedView", fixedView},
                                {"sceneView", [](trigCameraFocus& area) { area.cutsceneOverride = true; }},
                                {"tunnelWall", tunnelWall},
                                {"treadmill", makeTreadmillHoldingMoves},
                                {"headwind", [](oWind& wind) { wind.strengthX = -2 * player().walkSpeed; }},
                                {"scene", [](trig_cut& trigger) { trigger.cutsceneScript = CUT_HUB_Intro_01; }},
                            }};

}  // namespace
}  // namespace qp
