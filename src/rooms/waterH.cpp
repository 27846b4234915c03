// The Tritium District's hub: the quay under the great portal, the low pier over the sea, the old haven's arches and
// falls, and the ice of the far shore.
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/hub.h"

namespace qp {
namespace {

// --- Doors ---

// Coming back from DEDEZUZAR's lanes, she is not shown the way on to the haven. The far doors keep up with the chain
// while she is at the quay, where the camera may come to show them.
constexpr ActChain tritium{
    .district = District::tritium,
    .titles = {"-ZEN REMINDER-", "DEDEZUZAR", "-OLD HAVEN-", "-EVERFROZEN-"},
    .bossShowsTheWayOn = false,
};

// --- The quay, and the old haven ---

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "BuildsM", {.scrollX = 0.67});
    setLayerAsBackground(sky, "Water", {});
    setLayerAsBackground(sky, "BuildsB", {});
    setLayerAsBackground(sky, "Sky", {});
    setLayerAsBackground(sky, "A3Sky", {});
    setLayerAsBackground(sky, "A3BG", {.scrollX = 0.92});
    setLayerAsBackground(sky, "A3Falls", {.scrollX = 0.8});
}

const LayerNames haven{"A3Falls", "A3BG", "A3Sky"};

// Out on the quay the haven is out of sight; she may arrive there, and then sees none of it from the first frame.
void hideHaven(trigBGSwap& swap) {
    swap.bgToHide = haven;
    swap.tempInst = true;
}

void toHaven(trigBGSwap& swap) { swap.bgToShow = haven; }

const RoomSettings settings{
    Room::waterH,
    {
        {"view", playZoomAtPlayer},
        {"act1", districtDoor<tritium, 1>},
        {"act2", districtDoor<tritium, 2>},
        {"act3", districtDoor<tritium, 3>},
        {"act4", districtDoor<tritium, 4>},
        {"training", trainingDoor},
        {"backdrop", backdrop},
        {"hideHaven", hideHaven},
        {"toHaven", toHaven},
        {"quayMusic", [](trig_musicGroup& area) { crossFade(area, mTritiumFalls, mTritiumQuay); }},
        {"havenMusic", [](trig_musicGroup& area) { crossFade(area, mTritiumQuay, mTritiumFalls); }},
    }};

}  // namespace
}  // namespace qp
