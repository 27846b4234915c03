// The Gale Gauntlet, the Nitra District's first act: fired off the launch deck into the sky on the jet, along the cloud
// line between the towers, over decks of belts, see-saws, pads and cannons, through the storm and out into clear sky.
#include "art/scenery/nitra.h"
#include "core/audio/triggers.h"
#include "core/backdrop/parallax.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/bumpers/bumper.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/platforms/path_platform.h"
#include "gimmicks/warps/teleport.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "progress/modes.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/props/animated_prop.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// Nearer clouds pass and drift faster; the storm races, and the clear sky after it settles.
void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX, speedX;
    } rows[] = {
        {"CloudsF", 0.95, -0.3},    {"CloudsMF", 0.96, -0.225}, {"CloudsM", 0.97, -0.2},
        {"CloudsMB", 0.98, -0.125}, {"CloudsB", 0.99, -0.05},   {"Sky", 1, 0},
        {"BuildsF", 0.96, 0},       {"BuildsB", 0.98, 0},       {"StormCloudF", 1, -10},
        {"StormCloudB", 1, -12},    {"StormSky", 1, 0},         {"EndCloudsFT", 1, -5},
        {"EndCloudsFB", 1, -4},     {"EndCloudsMT", 1, -3},     {"EndCloudsMB", 1, -2},
        {"SkyEnd", 1, 0},
    };
    for (const auto& row : rows) setLayerAsBackground(sky, row.layer, {.scrollX = row.scrollX, .speedX = row.speedX});
}

const LayerNames storm{"StormCloudF", "StormCloudB", "StormSky"};
const LayerNames clearSky{"CloudsF", "CloudsMF", "CloudsM", "CloudsMB", "CloudsB", "Ship",
                          "BuildsF", "BuildsM",  "BuildsB", "Sky",      "SkyB"};
const LayerNames afterTheStorm{"EndCloudsFT", "EndCloudsMT", "EndCloudsFB", "EndCloudsMB", "SkyEnd"};

void toStorm(trigBGSwap& swap) {
    swap.bgToShow = storm;
    swap.bgToHide = clearSky;
}

// A restart from the checkpoint in the storm is in the storm from the first frame.
void stormOnRestart(trigBGSwap& swap) {
    toStorm(swap);
    swap.instantSwap = true;
    keepOnlyIf(swap, game().checkpointX == swap.x);
}

void toClearSky(trigBGSwap& swap) {
    LayerNames hidden = storm;
    hidden.insert(hidden.end(), clearSky.begin(), clearSky.end());
    swap.bgToHide = std::move(hidden);
    swap.bgToShow = afterTheStorm;
}

// A fresh attempt holds her a moment on the launch deck.
void braced(oPlayer& pyxa) {
    if (!game().hasCheckpoint()) pyxa.noControlFrames = 10;
}

// The launch and its talk; the other modes go straight into the flight.
void launch(trig_cut& trigger) { trigger.cutsceneScript = isAlternateGameMode() ? CUT_ND1_End : CUT_ND1_0; }

void galeTrack(trig_music& trigger) {
    trigger.musicTarget = mGaleGauntlet;
    trigger.makeMainBGM = true;
}

template <int cap>
void windPad(oWindPad& pad) {
    pad.windCap = cap;
}

template <int speed>
void belt(oConveyorBelt& conveyor) {
    conveyor.beltSpeed = speed;
}

void seesaw(class_movingPlat& platform) {
    platform.endAngle = 26.5;
    platform.oscFrames = 30;
}

// Bobs a little over the gap beyond the last terrace.
void bob(class_movingPlat& platform) {
    platform.xDir = 0;
    platform.yDir = -1;
    platform.oscDist = 96;
}

// A bar that whirls as it rides up and down in the gap after the first terrace.
void spinningLift(class_movingPlat& platform) {
    platform.spinRate = 10;
    platform.moving = true;
    platform.xDir = 0;
    platform.yDir = -1;
    platform.oscFrames = 30;
}

void turbine(oAnimatedProp& prop) {
    prop.sprite = sDeckTurbineTurning;
    prop.animSpeed = 2;
}

// Lifts her from the squall deck up into the storm.
void updraught(oWind& wind) {
    wind.strengthX = 0;
    wind.strengthY = -12;
}

void stormShaft(oForceRun& zone) {
    zone.strengthX = 0;
    zone.strengthY = 1;
    zone.freefall = true;
}

// At the foot of the shaft the gust sets her down on the lower deck without a pause.
void gust(trig_portal& portal) { portal.instant = true; }

// Over each level stretch the view holds still at the height of its deck.
void steady(trigCameraFocusH& area) { area.temp = true; }

template <int percent>
void view(trigCameraUnfocus& area) {
    area.cameraScale = percent / 100.0;
}

constexpr Kind nobody;

void bumper(spawn_noArena& spawner) { offers<oBumper>(spawner); }

void rezBox(spawn_noArena& spawner) {
    offers<oMonitorRez>(spawner);
    spawner.spawnsLeft = 99999;
}

// In debug mode a fresh attempt starts at the edge of the storm.
void debugStart(Instance& self) {
    if (!game().debugMode || game().hasCheckpoint()) return;
    player().x = self.x;
    player().y = self.y;
}

const RoomSettings settings{Room::windAct1,
                            {
                                {"braced", braced},
                                {"view", playZoom},
                                {"backdrop", backdrop},
                                {"launch", launch},
                                {"toStorm", toStorm},
                                {"stormOnRestart", stormOnRestart},
                                {"toClearSky", toClearSky},
                                {"fadeOut", {}},
                                {"galeTrack", galeTrack},
                                {"pad5", windPad<5>},
                                {"pad9", windPad<9>},
                                {"pad10", windPad<10>},
                                {"pad11", windPad<11>},
                                {"belt9", belt<9>},
                                {"belt10", belt<10>},
                                {"seesaw", seesaw},
                                {"seesawBack",
                                 [](class_movingPlat& platform) {
                                     seesaw(platform);
                                     platform.oscDir = -1;
                                 }},
                                {"firstPad", [](oJumpPad& pad) { pad.firstPad = true; }},
                                {"lastPad", [](oJumpPad& pad) { pad.lastPad = true; }},
                                {"cannon", {}},
                                {"bob", bob},
                                {"spinningLift", spinningLift},
                                {"turbine", turbine},
                                {"gust", gust},
                                {"steady", steady},
                                {"closeView", view<50>},
                                {"wideView", view<100>},
                                {"ring", offers<oBoostRing>},
                                {"bumper", bumper},
                                {"firm", firmLedge},
                                {"updraught", updraught},
                                {"stormShaft", stormShaft},
                                {"squall", [](oArena& arena) { arena.type = ARENA_TYPE_MAJOR; }},
                                {"waveA",
                                 [](spawn_wave& spawner) {
                                     sends(spawner, {kindNamed("oEnemyFlyGun"), kindNamed("oEnemyBat"), nobody});
                                 }},
                                {"waveB",
                                 [](spawn_wave& spawner) {
                                     sends(spawner, {kindNamed("oEnemyFlyGun"), nobody, kindNamed("oEnemyBat")});
                                 }},
                                {"rezBox", rezBox},
                                {"dashPrompt", controlPrompt<&Bindings::k_dash, &Bindings::b_dash>},
                                {"attackPrompt", controlPrompt<&Bindings::k_punch, &Bindings::b_punch>},
                                {"jumpPrompt", controlPrompt<&Bindings::k_jump, &Bindings::b_jump>},
                                {"debugStart", debugStart},
                                {"goal", leadOnFromTheAct},
                            }};

}  // namespace
}  // namespace qp
