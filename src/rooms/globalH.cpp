// The hub of hubs: a disused station, with the shop, the portal to the districts and everyone who shelters there.
#include "dialogue/textbox.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/hub.h"
#include "roster/oddities/basketball.h"
#include "stage/goal.h"
#include "stage/spawners.h"

namespace qp {
namespace {

// She arrives already at her full falling speed, with her controls locked for the first 6 frames.
void dropsIn(oPlayer& pyxa) {
    pyxa.velY = pyxa.terminalVel;
    pyxa.noControlFrames = 6;
    // Coming straight from the duel's room or the shop counts as having been challenged, so the
    // scene does not start again on that return, even while the battle is still required.
    const bool alreadyChallenged = game().lastRoom == Room::dozoridoBoss2 || game().lastRoom == Room::shop;
    if (RudezBattleRequired() && !alreadyChallenged) start_dialogue(pyxa, "CUT_HUB-NYA");
}

void fallsWithHer(oCamera& eye) {
    playZoomAtPlayer(eye);
    // The jump reads the eye's position after the zoom setup has run, so keep this order.
    camGotoInstant(eye.x, eye.y);
}

void ballRack(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oBasketball>;
    spawner.spawnsLeft = neverRunsOut;
}

// This exit and the door below hang on the same unlock check, so change both together.
void toRudez(oLevelTrans& exit) {
    exit.destination = Room::dozoridoBoss2;
    keepOnlyIf(exit, RudezBattleCheckUnlocked());
}

void rudez(oDoor& door) {
    rudezDoor(door, "-VS RUDEZ-");
    keepOnlyIf(door, RudezBattleCheckUnlocked());
}

// The two music areas name the same pair of tunes in opposite order, one for each direction
// between station and depths.
const RoomSettings settings{
    Room::globalH,
    {
        {"dropsIn", dropsIn},
        {"view", fallsWithHer},
        {"meeting", focusInScenesToo},
        {"close", unfocusClose},
        {"wide", unfocusWide},
        {"backdrop", [](oBGController& cavern) { setLayerAsBackground(cavern, "FarBG", {.scale = 2}); }},
        {"stationMusic", [](trig_musicGroup& area) { crossFade(area, mTunnelsDeep, mTunnels); }},
        {"deepMusic", [](trig_musicGroup& area) { crossFade(area, mTunnels, mTunnelsDeep); }},
        {"ballRack", ballRack},
        {"toPlaza", [](oLevelTrans& exit) { exit.destination = Room::neoH; }},
        {"toRudez", toRudez},
        {"rudez", rudez},
        {"untilTheEnd", [](Instance& self) { keepOnlyIf(self, !stageCleared(Room::finalBattle)); }},
    }};

}  // namespace
}  // namespace qp
