// The Central District's hub: a door for each act, from the plaza over the bridge into the spire's lobby.
#include "art/stage/doors.h"
#include "music/tunes.h"
#include "progress/records.h"
#include "rooms/common.h"
#include "rooms/hub.h"
#include "stage/goal.h"
#include "stage/wiring/button.h"

namespace qp {
namespace {

// Configures the hub's objects through the table at the end, which pairs names with setup
// functions. Doors go through the shared helpers of hub.h first, then take what is particular to
// them. Whether dozoridoAct3 is cleared decides which of several objects stay, and two backdrop
// swaps trade the outdoor layers for the indoor one.
bool spireCleared() { return stageCleared(Room::dozoridoAct3); }

// --- Doors ---

constexpr ActChain central{
    .district = District::central,
    .titles = {"-EAST HIGHWAY-", "REVOR", "-CENTRAL CITY-", "-CENTRAL SPIRE-"},
    .farDoorsKeepUp = false,
};

void tutorial(oDoor& door) {
    practiceDoor(door, Room::training_sim, "Tutorial", "-TUTORIAL-");
    door.sprite = sTutorialDoor;
    // The link runs one way: districtDoor gives act1 an empty previous door, so its prevRoom is
    // left unset.
    door.nextRoom = placed<oDoor>("act1");
}

void fromTunnels(oDoor& door) {
    unseenDoor(door, Room::globalH);
    // A demo build drops this door even when the spire is cleared, so it and demoRudez never stand
    // together.
    keepOnlyIf(door, !isDemoBuild() && spireCleared());
}

void demoRudez(oDoor& door) {
    rudezDoor(door, bossTitle("RUDEZ", Room::dozoridoBoss2));
    keepOnlyIf(door, isDemoBuild() && demoCheckARanks());
}

// --- Outdoors and indoors ---

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "BackgroundA2", {.scale = 2});
    setLayerAsBackground(sky, "hScrollBG", {.speedX = -0.15, .scale = 2});
    setLayerAsBackground(sky, "Background", {.scale = 2});
}

// Mirrors goOutside: a layer added to one must be added to the other, or it would not be swapped
// back.
void goInside(trigBGSwap& swap) {
    swap.bgToShow = {"BackgroundA2"};
    swap.bgToHide = {"Background", "hScrollBG"};
}

void goOutside(trigBGSwap& swap) {
    swap.bgToShow = {"Background", "hScrollBG"};
    swap.bgToHide = {"BackgroundA2"};
    swap.canSwap = false;
}

// --- The gym and the way underground ---

void practiceTarget(class_attackable& target) {
    // Both are set, so the target starts at full health.
    target.HP = target.maxHP = 9999;
    target.superArmor = target.baseArmor = 9999;
    target.breakResist = target.damageTaken = 0;
}

void gateButton(oButton& button) {
    button.maxTimer = 300;
    keepOnlyIf(button, spireCleared());
}

// The names "act1" to "act4" must stay as they are, since districtDoor finds a door's neighbours
// by them.
const RoomSettings settings{
    Room::neoH,
    {
        {"view", playZoomAtPlayer},
        {"act1", districtDoor<central, 1>},
        {"act2", districtDoor<central, 2>},
        {"act3", districtDoor<central, 3>},
        {"act4", districtDoor<central, 4>},
        {"tutorial", tutorial},
        {"training", trainingDoor},
        {"fromTunnels", fromTunnels},
        {"fromBreaker", [](oDoor& door) { unseenDoor(door, Room::training_rzBreaker); }},
        {"demoRudez", demoRudez},
        {"backdrop", backdrop},
        {"goInside", goInside},
        {"goOutside", goOutside},
        {"streetMusic", [](trig_musicGroup& area) { crossFade(area, mCentralIndoors, mCentralStreets); }},
        {"lobbyMusic", [](trig_musicGroup& area) { crossFade(area, mCentralStreets, mCentralIndoors); }},
        {"practiceTarget", practiceTarget},
        {"gateButton", gateButton},
        {"toTunnels", [](oLevelTrans& exit) { exit.destination = Room::globalH; }},
        {"onceSpireCleared", [](Instance& self) { keepOnlyIf(self, spireCleared()); }},
        {"untilSpireCleared", [](Instance& self) { keepOnlyIf(self, !spireCleared()); }},
    }};

}  // namespace
}  // namespace qp
