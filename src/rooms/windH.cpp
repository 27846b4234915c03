// The Nitra District's hub: a landing deck high over the clouds under the great portal, the skyway's gate, the high
// deck where a bar turns in the wind, and the sky dock where the airships moor.
#include "gimmicks/platforms/path_platform.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/hub.h"

namespace qp {
namespace {

// --- Doors ---

// The far doors keep up with the chain while she is on the landing deck, where the camera may come to show them.
constexpr ActChain nitra{
    .district = District::nitra,
    .titles = {"-GALE GAUNTLET-", "ZADERODE", "-NITRA FLEET-", "-NITRA FLAGSHIP-"},
};

// --- The open sky, and the fleet ---

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "CloudsF", {.speedX = -0.4});
    setLayerAsBackground(sky, "Sky", {});
    setLayerAsBackground(sky, "A3BG", {});
    setLayerAsBackground(sky, "Ships", {.scrollX = 0.8, .speedX = 1});
    setLayerAsBackground(sky, "BuildsF", {.scrollX = 0.96});
    setLayerAsBackground(sky, "BuildsB", {.scrollX = 0.98});
}

const LayerNames fleet{"Ships", "A3BG"};

// Away from the dock the fleet is out of sight; she may arrive there, and then sees none of it from the first frame.
// Out here the sky is open, so each swap flashes white.
void hideFleet(trigBGSwap& swap) {
    swap.bgToHide = fleet;
    swap.tempInst = true;
    swap.indoors = false;
}

void toFleet(trigBGSwap& swap) {
    swap.bgToShow = fleet;
    swap.indoors = false;
}

const RoomSettings settings{
    Room::windH,
    {
        {"view", playZoomAtPlayer},
        {"act1", districtDoor<nitra, 1>},
        {"act2", districtDoor<nitra, 2>},
        {"act3", districtDoor<nitra, 3>},
        {"act4", districtDoor<nitra, 4>},
        {"training", trainingDoor},
        {"backdrop", backdrop},
        {"hideFleet", hideFleet},
        {"toFleet", toFleet},
        {"windmill", [](class_movingPlat& bar) { bar.spinRate = -1; }},
        {"skyMusic", [](trig_musicGroup& area) { crossFade(area, mNitraHubFleet, mNitraHubSky); }},
        {"fleetMusic", [](trig_musicGroup& area) { crossFade(area, mNitraHubSky, mNitraHubFleet); }},
    }};

}  // namespace
}  // namespace qp
