// The Nitra Flagship: Pyxa runs aboard at the prow, against the gale, over the flight deck in the storm, through the
// hold where bars spin over the bilge, back out across the gale of the middle deck and up its updraught, and through
// the last hold onto Zavo's bridge, where her fight moves from the bridge up to the high deck above it.
#include "combat/attack.h"
#include "core/audio/triggers.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/bumpers/bumper.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/path_platform.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/player.h"
#include "rivals/zavo/zavo.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/spawners.h"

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

// The bars turn at their own pace, scaled and turned about as each stretch of the hold needs.
template <int rate>
void spin(class_movingPlat& bar) {
    bar.spinRate = rate;
}
void spinBack(class_movingPlat& bar) { bar.spinRate = -bar.spinRate; }

// A platform that laps a low box beside the last gap, up to the nodes over it.
void lap(class_movingPlat& platform) {
    platform.rectMoveDirX = 1;
    platform.rectMoveDirY = 0;
    platform.rectMoveDistHorz = 96;
    platform.rectMoveDistVert = 32;
    platform.rectMoveSpeed = 10;
}

void updraught(oWindPad& pad) { pad.windCap = 14; }

// The gale over the prow blows against her and presses her down onto the deck.
void headwind(oWind& wind) {
    wind.strengthX = -4;
    wind.strengthY = 3;
}

// The gale along the middle deck: it drives her on, with no speed lines of its own over the storm's.
void gale(oForceRun& wind) { wind.ignoreSpeedLines = true; }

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
    setEnemyArenaCoords(self.firstBox, 60256, 60704, 60480, 5408, 5056, 5216);
    setEnemyArenaCoords(self.secondBox, 61584, 62544, 62080, 4240, 3728, 3968);
    if (herFightIsOn()) return;
    self.y = self.firstBox.arenaMidY;
    self.opacity = 0;
    self.actionScript = {};
    self.state = ENEMY_STATE_FREE;
}

void wholeFirstBox(trigCameraFocus& area) {
    area.cameraScale = 0.55;
    area.cutsceneOverride = true;
}

void goal(oGoal& end) {
    end.target = Room::windH;
    end.clearMusic = mDistrictClear;
}

const RoomSettings settings{Room::windAct4,
                            {
                                {"forcedRun", forcedRun},
                                {"view", playZoomAtPlayer},
                                {"backdrop", backdrop},
                                {"debugStart", debugStart},
                                {"close", unfocusClose},
                                {"wide", unfocusWide},
                                {"facesLeft", facesLeft},
                                {"upward", [](oBumperBlock& block) { block.forceDirY = -1; }},
                                {"downward", [](oBumperBlock& block) { block.forceDirY = 1; }},
                                {"spinBack", spinBack},
                                {"spinBack3", spin<-3>},
                                {"spin7", spin<7>},
                                {"spin20", spin<20>},
                                {"lap", lap},
                                {"updraught", updraught},
                                {"gale", gale},
                                {"headwind", headwind},
                                {"onBoard", [](trig_dialogue& talk) { talk.diaStartID = "CUT_ND4-D1"; }},
                                {"herBridge", [](trig_dialogue& talk) { talk.diaStartID = "CUT_ND4-D2"; }},
                                {"hush", [](trig_music& change) { change.musicTarget = mLastCorridor; }},

                                {"holdFight", [](oArena& arena) { arena.altModeDestroy = true; }},
                                {"dragonflies", [](spawn_wave& spawner) { oneWave(spawner, "oEnemyDragonFly"); }},
                                {"drones", [](spawn_wave& spawner) { oneWave(spawner, "oEnemyDroneN"); }},
                                {"bats", [](spawn_wave& spawner) { oneWave(spawner, "oEnemyBat"); }},
                                {"itemBox", offers<oMonitor>},
                                {"invincibility", invincibility},
                                {"cache", cache},

                                {"inside", inside},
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
