// Before the Origin Seed: a terrace adrift in the void, the Seed's own portal on its dais, the great portal back to the
// districts and the stair down to the backers' terrace.
#include "rooms/common.h"
#include "stage/goal.h"

namespace qp {
namespace {

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "Falls", {.scrollX = 0.85});
    setLayerAsBackground(sky, "Mist1", {.scrollX = 0.6, .speedX = -7});
    setLayerAsBackground(sky, "Mist2", {.scrollX = 0.65, .speedX = -5.5});
    setLayerAsBackground(sky, "Mist3", {.scrollX = 0.7, .speedX = -4});
    setLayerAsBackground(sky, "Mist4", {.scrollX = 0.75, .speedX = -2});
    setLayerAsBackground(sky, "Sky", {});
    setLayerAsBackground(sky, "Sun", {});
    setLayerAsBackground(sky, "Sparkles", {.scrollX = 0.5, .scrollY = 0.5, .speedX = -0.25, .speedY = 0.25});
}

const RoomSettings settings{Room::originH,
                            {
                                {"view", playZoomAtPlayer},
                                {"backdrop", backdrop},
                                {"dais", unfocusWide},
                                {"stair", unfocusWide},
                                {"toBackers", [](oLevelTrans& exit) { exit.destination = Room::backerRoom; }},
                            }};

}  // namespace
}  // namespace qp
