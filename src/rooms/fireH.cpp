// The Hexane District's hub: a rail halt on the lava fields, a viaduct over the trench, the plant's hall.
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/rails/rail.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/hub.h"

namespace qp {
namespace {

// --- Doors ---

constexpr ActChain hexane{
    .district = District::hexane,
    .titles = {"-HAZARD RAILWAY-", "BASTION", "-GEOTHERMAL PLANT-", "-GEOTHERMAL CORE-"},
    .farDoorsKeepUp = false,
};

// --- Out on the lava fields, and in the plant ---

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "RocksF", {.scrollX = 0.55});
    setLayerAsBackground(sky, "RocksM", {.scrollX = 0.67});
    setLayerAsBackground(sky, "Lava", {.scrollX = 0.8, .speedX = -2});
    setLayerAsBackground(sky, "RocksB", {.scrollX = 0.9});
    setLayerAsBackground(sky, "RocksB2", {.scrollX = 0.95});
    setLayerAsBackground(sky, "Sky", {});
    setLayerAsBackground(sky, "A3BG", {});
    setLayerAsBackground(sky, "TubesF", {.scrollX = 0.825});
    setLayerAsBackground(sky, "TubesM", {.scrollX = 0.88});
    setLayerAsBackground(sky, "TubesB", {.scrollX = 0.93});
}

const LayerNames outdoors{"RocksF", "RocksM", "Lava", "RocksB", "RocksB2", "Sky"};
const LayerNames plant{"TubesF", "TubesM", "TubesB", "A3BG"};

void goInside(trigBGSwap& swap) {
    swap.bgToShow = plant;
    swap.bgToHide = outdoors;
    swap.indoors = true;
}

void goOutside(trigBGSwap& swap) {
    swap.bgToShow = outdoors;
    swap.bgToHide = plant;
    swap.canSwap = false;
}

// It rides along the yard's floor, but always fires the way it points.
void yardCannon(oCannon& cannon) {
    cannon.aimable = false;
    cannon.lateral = true;
    cannon.latRange = 128;
}

const RoomSettings settings{
    Room::fireH,
    {
        {"view", playZoomAtPlayer},
        {"act1", districtDoor<hexane, 1>},
        {"act2", districtDoor<hexane, 2>},
        {"act3", districtDoor<hexane, 3>},
        {"act4", districtDoor<hexane, 4>},
        {"training", trainingDoor},
        {"backdrop", backdrop},
        {"goInside", goInside},
        {"goOutside", goOutside},
        {"dropRail", dropRail},
        {"yardCannon", yardCannon},
        {"plantMusic", [](trig_musicGroup& area) { crossFade(area, mHexaneRails, mHexanePlant); }},
    }};

}  // namespace
}  // namespace qp
