// The Geothermal Plant, the third act: a pipeline over the lava fields, vents and geysers, two floods to outrun, the
// roof at dusk, the tube hall, and a rail to the core ahead of the fastest flood.
#include "core/audio/triggers.h"
#include "gimmicks/bombs/combo_bomb.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/launchers/rail_cannon.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/hazards/lava.h"
#include "stage/spawners.h"

namespace qp {
namespace {

// A fresh attempt begins at full speed on the pipeline; a restart, at the checkpoint.
void grindsIn(oPlayer& pyxa) {
    if (game().hasCheckpoint()) return;
    pyxa.noControlFrames = 120;
    startGimmick(pyxa, PlayerGimmick_Grind);
    pyxa.grindSpeed = pyxa.grindMaxSpeed;
}

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "RocksF", {.scrollX = 0.75, .scale = 2});
    setLayerAsBackground(sky, "RocksB", {.scrollX = 0.9, .scale = 2});
    setLayerAsBackground(sky, "Lava", {.scrollX = 0.85, .scale = 2});
    for (const char* fixed : {"Sky", "Spire", "Clouds"}) setLayerAsBackground(sky, fixed, {.scale = 2});
    setLayerAsBackground(sky, "BuildsB", {.scrollX = 0.95, .scale = 2});
    setLayerAsBackground(sky, "A3BG", {});
    setLayerAsBackground(sky, "TubesF", {.scrollX = 0.825});
    setLayerAsBackground(sky, "TubesM", {.scrollX = 0.88});
    setLayerAsBackground(sky, "TubesB", {.scrollX = 0.93});
}

// Once inside, the pipes stay: the way back past the door does not bring the sky back.
void intoTubes(trigBGSwap& swap) {
    swap.bgToShow = {"A3BG", "TubesF", "TubesB"};
    swap.bgToHide = {"RocksF", "Lava", "RocksB", "Spire", "Clouds", "BuildsB", "Sky"};
    swap.instantSwap = true;
}

void debugStart(Instance& self) {
    if (!game().debugMode) return;
    player().x = self.x;
    player().y = self.y;
}

// --- Lava ---

struct Eruption {
    Real tiles;
    Real sinksAfter = 150;  // frames into the rise
};

void erupts(oLavaGeyser& geyser, Eruption eruption) {
    geyser.riseTileRange = eruption.tiles;
    geyser.fallingTimeTrig = eruption.sinksAfter;
}

// Rises slowly, stands long, and rests twice as long: time to climb past it.
void bigGeyser(oLavaGeyser& geyser) {
    erupts(geyser, {16, 90});
    geyser.risingTime = geyser.maxRisingTime = 90;
    geyser.riseCD = 180;
}

// Up and down at a quick, even beat.
void quickGeyser(oLavaGeyser& geyser) {
    erupts(geyser, {6, 60});
    geyser.riseCD = geyser.maxRiseCD = 60;
}

// It takes longer to sink than any visit lasts.
void pillar(oLavaGeyser& geyser) { erupts(geyser, {6, 599940}); }

// Behind her on the catwalk; if it catches her off her feet, it takes her back to where she last stood firm.
void chaser(oLavaWave& wave) {
    wave.expSpeed = 14;
    wave.returnPlayer = true;
}

// Already deep, and slow.
void flood(oLavaWave& wave) {
    wave.scaleX = wave.startScale = 9;
    wave.expSpeed = 2.5;
}

// --- Winds ---

// Along the last rail she runs at least at a walk and grinds ever faster.
void tailwind(oWind& wind) {
    const Real walk = player().walkSpeed;
    wind.absVelX = wind.strengthX = walk;
    wind.grindAccX = 3 * walk;
    wind.forceDir = 1;
}

// The lava channel's current, which carries whoever falls from the rail back to its start.
void current(oWind& wind) {
    const Real walk = player().walkSpeed;
    wind.absVelX = 2.25 * walk;
    wind.strengthX = -3 * walk;
}

// --- Fights ---

constexpr std::string_view nobody;

// The hive's wasps keep to the ground it stands on.
void anchored(class_attackable& enemy) {
    enemy.arenaRight = enemy.x;
    enemy.arenaGroundY = enemy.y;
    enemy.arenaMidY = enemy.y - 96;
}

// Holds its place, and shoots half as often.
void sluggish(class_attackable& enemy) {
    enemy.walkSpeed = 0;
    enemy.attackCD *= 2;
    enemy.maxAttackCD *= 2;
}

// --- Rides and prizes ---

// It neither turns nor slides: in at the bottom, out at the catwalk.
void fixedCannon(oRailCannonLateral& cannon) {
    cannon.oscRange = 0;
    cannon.autoFire = true;
}

void liftRing(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oBoostRing>;
    spawner.spawnsLeft = 9999;
}

// A cache is solid, so it waits for her to stand clear.
void cache(spawn_noArena& spawner) {
    spawner.itemToSpawn = kindNamed("oNodeCache50");
    spawner.spawnDist = 32;
}

void belt(oConveyorBelt& conveyor) {
    conveyor.beltSpeed = 12;
    conveyor.cosmeticRun = true;
}

const RoomSettings settings{Room::fireAct3,
                            {
                                {"grindsIn", grindsIn},
                                {"view", zoomInAtPlayer},
                                {"backdrop", backdrop},
                                {"intoTubes", intoTubes},
                                {"debugStart", debugStart},
                                {"frameWide", focusWide},
                                {"release", unfocusClose},
                                {"wide", unfocusWide},
                                {"goal", leadOnFromTheAct},
                                {"dropRail", dropRail},
                                {"ledge", firmLedge},
                                {"hush", [](trig_music& area) { area.musicTarget = {}; }},
                                {"chaseMusic", [](trig_music& area) { area.musicTarget = mLoudeyeChase; }},

                                {"showGeyser", [](oLavaGeyser& geyser) { geyser.riseTileRange = 9; }},
                                {"smallGeyser",
                                 [](oLavaGeyser& geyser) {
                                     erupts(geyser, {4, 90});
                                 }},
                                {"midGeyser",
                                 [](oLavaGeyser& geyser) {
                                     erupts(geyser, {8, 90});
                                 }},
                                {"bigGeyser", bigGeyser},
                                {"quickGeyser", quickGeyser},
                                {"lateGeyser",
                                 [](oLavaGeyser& geyser) {
                                     erupts(geyser, {6, 90});
                                 }},
                                {"pillar", pillar},
                                {"chaser", chaser},
                                {"flood", flood},
                                {"rush", [](oLavaWave& wave) { wave.expSpeed = 21.44; }},
                                {"tailwind", tailwind},
                                {"current", current},
                                {"treadmill", makeTreadmill},

                                {"countedFight", [](oArena& arena) { arena.showArenaStats = true; }},
                                {"pillarFight",
                                 [](oArena& arena) {
                                     arena.clearHazards = false;
                                     arena.altModeDestroy = true;
                                 }},
                                {"ventFight", [](oArena& arena) { arena.clearHazards = false; }},
                                {"bomberLast",
                                 [](spawn_wave& spawner) {
                                     spawner.spawnsLeft = 1;
                                     sends(spawner, {nobody, "oEnemyBomber"});
                                 }},
                                {"spiderLast",
                                 [](spawn_wave& spawner) {
                                     sends(spawner, {nobody, "oEnemySpider"});
                                 }},
                                {"hiveLater",
                                 [](spawn_wave& spawner) {
                                     sends(spawner, {"oEnemyHive", nobody});
                                 }},
                                {"penguins", [](spawn_wave& spawner) { sends(spawner, {"oEnemyPenguin"}); }},
                                {"anchored", anchored},
                                {"sluggish", sluggish},

                                {"fixedCannon", fixedCannon},
                                {"boost", offers<oBoostRing>},
                                {"liftRing", liftRing},
                                {"shieldBox", offers<oMonitorShield>},
                                {"itemBox", offers<oMonitor>},
                                {"cache", cache},
                                {"slowRing", [](oBombRing& ring) { ring.speedCoeff = 3; }},
                                {"fastRing", [](oBombRing& ring) { ring.speedCoeff = 7; }},
                                {"belt", belt},
                            }};

}  // namespace
}  // namespace qp
