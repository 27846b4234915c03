// The Nitra Flagship: Pyxa runs aboard at the prow and dashes across its foredeck against the gale, crosses the flight
// deck in the storm, and goes below into the forward hold, where bars turn over the bilges under the gears of the
// ship's machinery, and on through the cargo hold, whose pads lift her from gantry to gantry over crates on lifts. Out
// on the middle deck the gale drives her on, and its vents blow her up to the yard and onto the hull; she drops down a
// hatch into the engine room, over its cogs, and is blown back up its stack and down the next hatch into the last
// hold, and so onto Zavo's bridge, where her fight moves from the bridge up to the high deck above.
#include "combat/attack.h"
#include "core/audio/triggers.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/bumpers/bumper.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/launchers/ramp.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/platforms/path_platform.h"
#include "gimmicks/rails/booster.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/player.h"
#include "rivals/zavo/zavo.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/spawners.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// --- The way in ---

// A fresh attempt comes aboard at a run.
void forcedRun(oPlayer& pyxa) {
    constexpr Real speed = 20;
    if (game().hasCheckpoint() || game().checkpointBoss) return;
    pyxa.key_right = true;
    pyxa.velX = pyxa.addlX = speed;
    pyxa.forceRun = true;
}

void debugStart(Instance&) {
    if (game().debugMode && !game().hasCheckpoint()) PlayerAttackReset(player());
}

// The bars and gears turn at their own pace, or their kind's turned about.
template <int rate>
void spin(class_movingPlat& bar) {
    bar.spinRate = rate;
}
void clockwise(class_movingPlat& bar) { bar.spinRate = -bar.spinRate; }
void clockwiseFast(class_movingPlat& bar) { bar.spinRate = -2 * bar.spinRate; }

// The lifts out of the forward hold's bilges, which wait for her.
void lift(class_movingPlat& platform, Real dir, Real distance) {
    constexpr Real pace = 24;
    platform.playerActivated = true;
    platform.xDir = 0;
    platform.yDir = dir;
    platform.oscDist = distance;
    platform.oscFrames = pace;
}

// Platforms that lap a rectangle: the way along it that they start on, its sides and their pace. Left unset, each
// keeps its kind's.
struct Lap {
    std::optional<int> dirX, dirY;
    std::optional<Real> across, up, pace;
};

void setLap(class_movingPlat& platform, const Lap& lap) {
    platform.rectMoveDirX = lap.dirX.value_or(platform.rectMoveDirX);
    platform.rectMoveDirY = lap.dirY.value_or(platform.rectMoveDirY);
    platform.rectMoveDistHorz = lap.across.value_or(platform.rectMoveDistHorz);
    platform.rectMoveDistVert = lap.up.value_or(platform.rectMoveDistVert);
    platform.rectMoveSpeed = lap.pace.value_or(platform.rectMoveSpeed);
}

// One crate lift starts halfway along its first side.
void halfway(class_movingPlat& platform) {
    setLap(platform, {.dirX = 0, .dirY = 1, .across = 64, .up = 128, .pace = 12});
    platform.rectMoveDist = 64;
}

// The gale over the foredeck blows against her and presses her down onto the deck: she makes way by dashing.
void headwind(oWind& wind) {
    wind.strengthX = -10;
    wind.strengthY = 3;
}

// The gale along the middle deck: it drives her on, with no speed lines of its own over the storm's.
void gale(oForceRun& wind) { wind.ignoreSpeedLines = true; }

// Down the hatch into the engine room she hangs in the air, and steers herself down.
void freefall(oForceRun& shaft) {
    shaft.strengthX = 0;
    shaft.freefall = true;
    shaft.freefallSpeed = 9;
}

// The engine room's stack blows her straight up, out onto the hull.
void exhaust(oWind& stack) {
    stack.strengthX = 0;
    stack.strengthY = -20;
}

// Over each level stretch the view holds still at the height of its deck; over the bilges it stands back to show
// them whole.
void steady(trigCameraFocusH& area) { area.temp = true; }
void steadyWide(trigCameraFocusH& area) {
    area.temp = true;
    area.cameraScale = 1;
}

// --- The fights on the way ---

void oneWave(spawn_wave& spawner, std::string_view enemy) {
    spawner.enemySpawnList.emplace();
    spawner.enemySpawnList->push_back(kindNamed(enemy));
}

void invincibility(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oMonitorInvinc>;
    spawner.spawnsLeft = 999;
}

void cache(spawn_noArena& spawner) {
    spawner.itemToSpawn = kindNamed("oNodeCache25");
    spawner.spawnDelay = 0;
}

void ramp(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oRamp>;
    spawner.spawnDelay = 0;
}

// --- The backdrop ---

const LayerNames hold{"LightsF", "LightsB", "Ceil", "Wall"};
const LayerNames storm{"StormCloudF", "StormCloudB", "StormSky"};
const LayerNames highStorm{"StormSky2", "StormCloudF2", "StormCloudB2"};
const LayerNames bridge{"BossP1", "BossP1Windows"};

LayerNames joined(std::initializer_list<LayerNames> lists) {
    LayerNames all;
    for (const LayerNames& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "LightsF", {.scrollX = 0.75});
    setLayerAsBackground(sky, "LightsB", {.scrollX = 0.85});
    setLayerAsBackground(sky, "Ceil", {.scrollX = 0.85});
    setLayerAsBackground(sky, "Wall", {.scrollX = 0.925});
    setLayerAsBackground(sky, "BossP1", {});
    setLayerAsBackground(sky, "BossP1Windows", {});
    setLayerAsBackground(sky, "StormSky", {});
    setLayerAsBackground(sky, "StormCloudF", {.speedX = -10});
    setLayerAsBackground(sky, "StormCloudB", {.speedX = -10});
    setLayerAsBackground(sky, "StormSky2", {});
    setLayerAsBackground(sky, "StormCloudF2", {.speedY = -8});
    setLayerAsBackground(sky, "StormCloudB2", {.speedY = -7});
}

void swapTo(trigBGSwap& swap, const LayerNames& show, const LayerNames& hide) {
    swap.bgToShow = show;
    swap.bgToHide = hide;
    swap.instantSwap = true;
}

void inside(trigBGSwap& swap) { swapTo(swap, hold, joined({bridge, storm})); }
// Into the last hold, past which she sees the storm no more until the high deck.
void insideForGood(trigBGSwap& swap) { swapTo(swap, hold, joined({bridge, storm, {"StormSky2"}})); }
void outside(trigBGSwap& swap) { swapTo(swap, storm, joined({hold, bridge})); }
void onTheBridge(trigBGSwap& swap) { swapTo(swap, bridge, joined({hold, storm})); }

// Up on the high deck and back down to the bridge, however often her fight goes between them.
void upTheBridge(trigBGSwap& swap) {
    swapTo(swap, {"StormSky2"}, joined({bridge, hold}));
    swap.persist = true;
}

void backOnTheBridge(trigBGSwap& swap) {
    swapTo(swap, bridge, joined({hold, storm, highStorm}));
    swap.persist = true;
    swap.canSwap = false;
}

// --- Zavo ---

// Her entrance plays once in a visit, and never in a boss rush.
bool herFightIsOn() { return game().cutsceneSkip || isBossRush(); }

void firstArena(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = nearest<oZavo>(arena.x, arena.y);
    if (herFightIsOn()) return;
    arena.arenaPreCutscene = true;
    arena.arenaPreCutsceneScript = CUT_ND4_B1;
}

void secondArena(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = nearest<oZavo>(arena.x, arena.y);
}

// Until her entrance has played in this visit, she waits unseen at the middle of her box.
void zavo(oZavo& self) {
    self.facingDir = -1;
    self.firstBox = mapBox("firstBox");
    self.secondBox = mapBox("secondBox");
    if (herFightIsOn()) return;
    self.y = self.firstBox.arenaMidY;
    self.opacity = 0;
    self.actionScript = {};
    self.state = ENEMY_STATE_FREE;
}

void wholeFirstBox(trigCameraFocus& area) {
    area.cameraScale = 0.5;
    area.cutsceneOverride = true;
}

void goal(oGoal& end) {
    end.target = Room::windH;
    end.clearMusic = mDistrictClear;
}

const RoomSettings settings{
    Room::windAct4,
    {
        {"forcedRun", forcedRun},
        {"view", playZoomAtPlayer},
        {"backdrop", backdrop},
        {"debugStart", debugStart},
        {"close", unfocusClose},
        {"wide", unfocusWide},
        {"steady", steady},
        {"steadyWide", steadyWide},
        {"facesLeft", facesLeft},
        {"upward", [](oBumperBlock& block) { block.forceDirY = -1; }},
        {"firstPad", [](oJumpPad& pad) { pad.firstPad = true; }},
        {"lastPad", [](oJumpPad& pad) { pad.lastPad = true; }},
        {"firm", firmLedge},
        {"clockwise", clockwise},
        {"clockwiseFast", clockwiseFast},
        {"gear7", spin<7>},
        {"gearBack7", spin<-7>},
        {"gear9", spin<9>},
        {"gearBack3", spin<-3>},
        {"gearBack12", spin<-12>},
        {"flywheel", spin<20>},
        {"cog", spin<-1>},
        {"sinking", [](class_movingPlat& platform) { lift(platform, 1, 96); }},
        {"rising", [](class_movingPlat& platform) { lift(platform, -1, 112); }},
        {"shuffleRight",
         [](class_movingPlat& platform) {
             setLap(platform, {.dirX = 1, .dirY = 0, .across = 96, .up = 32, .pace = 10});
         }},
        {"shuffleLeft",
         [](class_movingPlat& platform) {
             setLap(platform, {.dirX = -1, .dirY = 0, .across = 96, .up = 32, .pace = 10});
         }},
        {"dart",
         [](class_movingPlat& platform) {
             setLap(platform, {.dirX = 1, .dirY = 0, .across = 128, .up = 32, .pace = 16});
         }},
        {"hoist", [](class_movingPlat& platform) { setLap(platform, {.dirX = 0, .dirY = 1, .up = 192}); }},
        {"crateLift", [](class_movingPlat& platform) { setLap(platform, {.up = 192}); }},
        {"halfway", halfway},
        {"shuttle",
         [](class_movingPlat& platform) {
             setLap(platform, {.dirX = 1, .dirY = 0, .across = 96, .up = 96, .pace = 12});
         }},
        {"piston",
         [](class_movingPlat& platform) {
             setLap(platform, {.dirX = 0, .dirY = -1, .across = 0, .up = 224, .pace = 10});
         }},
        {"breeze", [](oWindPad& pad) { pad.windCap = 2; }},
        {"draught", [](oWindPad& pad) { pad.windCap = 10; }},
        {"vent", [](oWindPad& pad) { pad.windCap = 14; }},
        {"gale", gale},
        {"headwind", headwind},
        {"dashPrompt", controlPrompt<&Bindings::k_dash, &Bindings::b_dash>},
        {"freefall", freefall},
        {"exhaust", exhaust},
        {"onBoard", [](trig_dialogue& talk) { talk.diaStartID = "CUT_ND4-D1"; }},
        {"herBridge", [](trig_dialogue& talk) { talk.diaStartID = "CUT_ND4-D2"; }},
        {"hush", [](trig_music& change) { change.musicTarget = mLastCorridor; }},

        {"dragonflies", [](spawn_wave& spawner) { oneWave(spawner, "oEnemyDragonFly"); }},
        {"drones", [](spawn_wave& spawner) { oneWave(spawner, "oEnemyDroneN"); }},
        {"bats", [](spawn_wave& spawner) { oneWave(spawner, "oEnemyBat"); }},
        {"node", offers<oNode>},
        {"booster", offers<oRailBooster>},
        {"ramp", ramp},
        {"invincibility", invincibility},
        {"cache", cache},

        {"inside", inside},
        {"insideForGood", insideForGood},
        {"outside", outside},
        {"onTheBridge", onTheBridge},
        {"upTheBridge", upTheBridge},
        {"backOnTheBridge", backOnTheBridge},
        {"firstArena", firstArena},
        {"secondArena", secondArena},
        {"wholeFirstBox", wholeFirstBox},
        {"wholeSecondBox", [](trigCameraFocus& area) { area.cameraScale = 1; }},
        {"zavo", zavo},
        {"goal", goal},
    }};

}  // namespace
}  // namespace qp
