// The backers' garden party, behind the Origin Seed.
#include "rooms/common.h"
#include "stage/goal.h"

namespace qp {
namespace {

// Sends her up and to the right, and holds off the controls for 4 frames so that input cannot cut
// the hop short at once.
void hopsIn(oPlayer& pyxa) {
    pyxa.velX = 10;
    pyxa.velY = -5;
    pyxa.noControlFrames = 4;
}

void wideView(oCamera& eye) {
    playZoomAtPlayer(eye);
    // Must follow playZoomAtPlayer, which sets both values to the usual zoom. Setting both again
    // opens the room wide at once, with no glide from one zoom to the other.
    eye.zoom = eye.currentZoom = 1;
}

// The nearer scrollX is to 1, the more closely a layer keeps to the camera and the farther off it
// looks: the buildings go from 0.6 in front to 0.9 behind.
void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "Sparkles", {.scrollX = 0.5, .scrollY = 0.5, .speedX = -0.25, .speedY = 0.25});
    setLayerAsBackground(sky, "Reflect", {.scrollX = 0.6});
    setLayerAsBackground(sky, "Water", {});
    setLayerAsBackground(sky, "BuildsF", {.scrollX = 0.6});
    setLayerAsBackground(sky, "BuildsM", {.scrollX = 0.7});
    setLayerAsBackground(sky, "BuildsB", {.scrollX = 0.9});
    setLayerAsBackground(sky, "CloudsF", {.scrollX = 0.85, .speedX = -0.5});
    setLayerAsBackground(sky, "CloudsB", {.scrollX = 0.95, .speedX = 0.5});
    setLayerAsBackground(sky, "Sky", {});
}

const RoomSettings settings{Room::backerRoom,
                            {
                                {"hopsIn", hopsIn},
                                {"view", wideView},
                                {"backdrop", backdrop},
                                {"close", unfocusClose},
                                {"wide", unfocusWide},
                                {"toOriginSeed", [](oLevelTrans& exit) { exit.destination = Room::originH; }},
                            }};

}  // namespace
}  // namespace qp
