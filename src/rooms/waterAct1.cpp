// Zen Reminder, the Tritium District's first act: the temple quays along the sea wall under the moon, the harbour's
// gap, the temple pier, the loading pier's belts, then through the wall to the basin behind it, where ice breaks from
// the overhang, the flooded culvert runs against her and the sluice hall holds her, and at last out along the wall's
// crown to the beacon.
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/rails/booster.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/wind.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/spawners.h"
#include "stage/wiring/button.h"

namespace qp {
namespace {

// Everything stays put on the screen vertically; behind the wall, its own face passes at half her pace.
void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX;
    } rows[] = {
        {"BuildsF1", 0.25}, {"BuildsF2", 0.35}, {"BuildsM", 0.67}, {"Waterfall", 1}, {"Spire", 1},      {"Water", 1},
        {"BuildsB", 1},     {"Sky", 1},         {"A2Wall", 0.5},   {"A2WallB", 1},   {"A2Builds", 0.9}, {"A2Water", 1},
    };
    for (const auto& row : rows) setLayerAsBackground(sky, row.layer, {.scrollX = row.scrollX});
}

// Through the wall the sea and its towers give way to the basin behind it.
void intoTheWall(trigBGSwap& swap) {
    swap.bgToShow = {"A2Wall", "A2WallB", "A2Builds", "A2Water"};
    swap.bgToHide = {"BuildsF1", "BuildsF2", "BuildsM", "Water", "Waterfall", "Spire", "BuildsB", "Sky", "Color"};
}

void debugStart(Instance& self) {
    if (!game().debugMode) return;
    player().x = self.x;
    player().y = self.y;
}

// The culvert's flood: she runs against it at a little over a third of her pace, and a move that she makes into it
// holds her where she is rather than turning her round.
void culvert(oWind& flood) {
    flood.absVelX = player().walkSpeed * 0.35;
    flood.strengthX = -flood.absVelX;
    flood.ignoreAttack = true;
    flood.forceDir = 1;
}

// Ice breaks from the overhang wherever she is within a screen and a half of it, once a second.
void iceFall(spawn_timer& spawner) {
    spawner.enemyToSpawn = kindNamed("oDrillROCK");
    spawner.spawnsLeft = 9999;
    spawner.spawnDelay = spawner.maxSpawnDelay = 60;
    spawner.spawnRange = 960;
}

constexpr std::string_view nobody;

// A gate's switch holds it open for so long: long enough to reach it at a run.
template <int frames>
void holdsOpenFor(oButton& button) {
    button.maxTimer = frames;
    button.deactiveOverride = true;
}

// The sills of the sluice hall stay open while its walls are up.
void sill(oJumpThru& platform) {
    platform.fallThru = true;
    platform.overrideMetSolidCheck = true;
}

const RoomSettings settings{
    Room::waterAct1,
    {
        {"view", playZoomAtPlayer},
        {"backdrop", backdrop},
        {"intoTheWall", intoTheWall},
        {"goal", leadOnFromTheAct},
        {"debugStart", debugStart},
        {"follow", unfocusClose},
        {"followWide", unfocusWide},
        {"frameWide", focusWide},
        {"facesLeft", facesLeft},
        {"ledge", softLedge},
        {"sill", sill},
        {"belt", [](oConveyorBelt& conveyor) { conveyor.beltSpeed = 1; }},
        {"culvert", culvert},
        {"iceFall", iceFall},
        {"sluiceGate", holdsOpenFor<180>},
        {"crownGate", holdsOpenFor<255>},
        {"booster", offers<oRailBooster>},
        {"cacheBig", [](spawn_noArena& spawner) { spawner.itemToSpawn = kindNamed("oNodeCache50"); }},
        {"cacheSmall", [](spawn_noArena& spawner) { spawner.itemToSpawn = kindNamed("oNodeCache25"); }},
        {"onlyInTheStory", [](Instance& self) { keepOnlyIf(self, !isAlternateGameMode()); }},

        {"pierFight", [](oArena& arena) { arena.showArenaStats = true; }},
        {"pierWavesA",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {"oEnemyMeleeT", "oEnemyRangedT", "oEnemyMeleeT"});
         }},
        {"pierWavesB",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {"oEnemyBladerT", nobody, "oEnemyMeleeT"});
         }},
        {"sluiceHall",
         [](oArena& arena) {
             arena.type = ARENA_TYPE_MAJOR;
             arena.showArenaStats = false;
         }},
        {"hallWavesA",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {"oEnemyMeleeT", "oEnemyBladerT", nobody, "oEnemyMeleeT"});
         }},
        {"hallWavesB",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {"oEnemyRangedT", nobody, "oEnemySentryT", "oEnemyRangedT"});
         }},
        {"hallWavesC",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {nobody, "oEnemyBladerT", "oEnemyMeleeT", "oEnemyBladerT"});
         }},
    }};

}  // namespace
}  // namespace qp
