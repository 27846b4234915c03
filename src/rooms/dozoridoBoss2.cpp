// Rudez's challenge: a duel on the bridge under the city, one screen of it, while the tunnel rushes past. Then the
// walk to the goal, where someone else turns out to have been watching.
#include "art/backgrounds/rudez_bridge.h"
#include "art/dialogue/props.h"
#include "bosses/vehicle.h"
#include "dialogue/cast/actors.h"
#include "dialogue/scenes/scenes.h"
#include "music/tunes.h"
#include "progress/records.h"
#include "rivals/rudez/rudez.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"

namespace qp {
namespace {

void view(oCamera& eye) {
    playZoomAtPlayer(eye);
    camGotoInstant(eye.x, eye.y);
}

// Of the three pictures of the tunnel only the wall is the backdrop's; Rudez's fight drives the deck and the canal.
void tunnel(oBGController& backdrop) {
    setLayerAsBackground(backdrop, "Wall", {.scrollX = 0.8, .speedX = -4, .scale = 2});
}

void duel(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oRudez>;
    arena.mainMusic = arena.pinchMusic = mRudez;
    arena.introCustomOverlayCol = Color{220, 0, 255};
    arena.arenaPreCutscene = true;
    arena.arenaPreCutsceneScript = CUT_RUDEZ_1;
    arena.endScript = CUT_RUDEZ_2;
}

// Keeps her off the right-hand wall of the bridge.
void headwind(oWind& wind) { wind.strengthX = -2 * player().walkSpeed; }

// As her fight heats up the tunnel round her takes on the alarm lamps of her pinch, and the haze of her boost.
void rudez(oRudez& self) {
    self.scenery = {
        .water = {sTunnelWater, sTunnelWater_pinch, sTunnelWater_boost},
        .bridge = {sTunnelBridge, sTunnelBridge_pinch, sTunnelBridge_boost},
        .wall = {sTunnelWall, sTunnelWall_pinch, sTunnelWall_boost},
    };
}

void goal(oGoal& exit) {
    exit.target = Room::globalH;
    if (!isDemoBuild()) exit.postGoalScript = CUT_RUDEZ_GOAL;
}

const RoomSettings settings{Room::dozoridoBoss2,
                            {
                                {"view", view},
                                {"tunnel", tunnel},
                                {"start", markStart},
                                {"duel", duel},
                                {"treadmill", makeTreadmillHoldingMoves},
                                {"headwind", headwind},
                                {"rudez", rudez},
                                {"goal", goal},
                                {"shadow", [](oZevuv_Cutscene& him) { him.visible = false; }},
                            }};

}  // namespace
}  // namespace qp
