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

bool spireCleared() { return stageCleared(Room::dozoridoAct3); }

// --- Doors ---

void act1(oDoor& door) {
    actDoor(door, {"1", "-EAST HIGHWAY-", Room::dozoridoAct1, "", "act2"});
    door.firstLevel = true;
    door.locked = false;
}

void act2(oDoor& door) {
    actDoor(door, {"2", bossTitle("REVOR", Room::dozoridoBoss1), Room::dozoridoBoss1, "act1", "act3"});
}

void act3(oDoor& door) { actDoor(door, {"3", "-CENTRAL CITY-", Room::dozoridoAct2, "act2", "act4"}); }
void act4(oDoor& door) { actDoor(door, {"4", "-CENTRAL SPIRE-", Room::dozoridoAct3, "act3", ""}); }

void tutorial(oDoor& door) {
    practiceDoor(door, Room::training_sim, "Tutorial", "-TUTORIAL-");
    door.sprite = sTutorialDoor;
    door.nextRoom = placed<oDoor>("act1");
}

void fromTunnels(oDoor& door) {
    unseenDoor(door, Room::globalH);
    door.levelDoor = false;
    door.levelText = door.lvlTitle = "";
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
    target.HP = target.maxHP = 9999;
    target.superArmor = target.baseArmor = 9999;
    target.breakResist = target.damageTaken = 0;
}

void gateButton(oButton& button) {
    button.maxTimer = 300;
    keepOnlyIf(button, spireCleared());
}

const RoomSettings settings{
    Room::neoH,
    {
        {"view", playZoomAtPlayer},
        {"act1", act1},
        {"act2", act2},
        {"act3", act3},
        {"act4", act4},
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
