// The Phospha District's hub: the preserve's gate under the great portal, its woods, the pit where the drill broke
// through, and the works at the quarry's edge.
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/platforms/path_platform.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/hub.h"

namespace qp {
namespace {

// --- Doors ---

// The far doors keep up with the chain while she is at the gate, where the camera may come to show them.
constexpr ActChain phospha{
    .district = District::phospha,
    .titles = {"-PSEUDONATURAL PRESERVE-", "VAZADEROZ", "UNDERQUARRY", "SERVER CENTRAL"},
};

// --- The woods, and the works ---

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "HillsF", {.scrollX = 0.875});
    setLayerAsBackground(sky, "HillsB", {.scrollX = 0.9});
    setLayerAsBackground(sky, "RocksB", {.scrollX = 0.975});
    setLayerAsBackground(sky, "Sky", {});
    setLayerAsBackground(sky, "A3BG", {});
    setLayerAsBackground(sky, "A3Builds", {.scrollX = 0.95});
}

const LayerNames works{"A3Builds", "A3BG"};

// Out in the woods the works are out of sight; she may arrive there, and then sees none of them from the first frame.
void hideWorks(trigBGSwap& swap) {
    swap.bgToHide = works;
    swap.tempInst = true;
}

// The way in along the ground, and the one over the roof.
void toWorks(trigBGSwap& swap) { swap.bgToShow = works; }

// It sweeps to and fro across the pit, and goes on doing so out of sight.
void sweeper(class_movingPlat& platform) {
    platform.xDir = 1;
    platform.oscDist = 608;
    platform.oscFrames = 75;
    platform.deactiveOverride = true;
}

const RoomSettings settings{
    Room::groundH,
    {
        {"view", playZoomAtPlayer},
        {"act1", districtDoor<phospha, 1>},
        {"act2", districtDoor<phospha, 2>},
        {"act3", districtDoor<phospha, 3>},
        {"act4", districtDoor<phospha, 4>},
        {"training", trainingDoor},
        {"backdrop", backdrop},
        {"hideWorks", hideWorks},
        {"toWorks", toWorks},
        {"toWorksAbove", toWorks},
        {"dropThrough", softLedge},
        {"sweeper", sweeper},
        {"woodsMusic", [](trig_musicGroup& area) { crossFade(area, mPhosphaWorks, mPhosphaWoods); }},
        {"worksMusic", [](trig_musicGroup& area) { crossFade(area, mPhosphaWoods, mPhosphaWorks); }},
    }};

}  // namespace
}  // namespace qp
