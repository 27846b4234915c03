// The Underquarry, the Phospha District's third act: out of the tunnels into the quarry, two crushing lines, a drill
// through the mound, the foreman's fight, and up the benches and a cannon shaft to the rim, where the server halls
// begin.
#include "core/audio/triggers.h"
#include "dialogue/text.h"
#include "gimmicks/drill/drill.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/launchers/spring.h"
#include "gimmicks/launchers/sticky_pad.h"
#include "gimmicks/platforms/crystal.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/rails/booster.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/conveyor.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/hazards/crusher.h"
#include "stage/spawners.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// A fresh attempt begins deep in the soft ground, drilling towards the quarry; a restart, at the checkpoint.
void drillsIn(oPlayer& pyxa) {
    if (game().hasCheckpoint()) return;
    pyxa.drillDirX = pyxa.drillDirXTo = pyxa.drillLastDirX = 1;
    pyxa.drillDirY = pyxa.drillDirYTo = pyxa.drillLastDirY = 0;
    pyxa.drillSpeed = pyxa.drillBaseSpeed;
    startGimmick(pyxa, PlayerGimmick_Drill);
}

void view(oCamera& eye) { eye.zoom = eye.currentZoom = oCamera::defaultZoom; }

void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX;
    } rows[] = {{"RocksF", 0.8},    {"RocksB", 0.9},     {"Sky", 1},
                {"Spire", 0.99525}, {"BuildsF", 0.9965}, {"BuildsB", 0.99775}};
    for (const auto& row : rows) setLayerAsBackground(sky, row.layer, {.scrollX = row.scrollX});
}

void debugStart(Instance& self) {
    if (!game().debugMode) return;
    player().x = self.x;
    player().y = self.y;
}

// Holding the attack key drives the drill harder.
void holdPrompt(oButtonPrompt& prompt) {
    prompt.buttonK = bindings().k_punch;
    prompt.buttonC = bindings().b_punch;
}

void holdText(oText& text) {
    text.txt = "(HOLD)";
    text.size = 0.5;
}

// --- Presses ---

struct Stroke {
    Real maxCooldown, cooldownRate, expandRate, contractRate;
};

void strokes(oCrusher& press, Stroke stroke) {
    press.maxCooldown = press.cooldown = stroke.maxCooldown;
    press.cooldownRate = stroke.cooldownRate;
    press.expandRate = stroke.expandRate;
    press.contractRate = stroke.contractRate;
}

constexpr Stroke steady{60, 1, 1.25, 0.5}, steadyLonger{75, 1, 1.25, 0.5};

// Already down when she arrives.
void pressStarted(oCrusher& press) {
    strokes(press, steady);
    press.scaleY = press.maxScale;
    press.active = true;
}

// Quick, and hard to come back from: the first wait keeps its own length.
void quickPress(oCrusher& press) {
    press.maxCooldown = 15;
    press.cooldownRate = 3;
    press.expandRate = 2;
    press.contractRate = 0.33;
}

// The drop hammers of the open quarry only wait longer than a press does.
template <int Frames>
void hammer(oCrusher& press) {
    press.maxCooldown = Frames;
}

// --- Belts ---

template <int Speed>
void belt(oConveyorBelt& conveyor) {
    conveyor.beltSpeed = Speed;
}

// A little slower than it looks.
void beltEased(oConveyorBelt& conveyor) { conveyor.beltSpeed = conveyor.baseBeltSpeed - 1; }

// --- Spawners ---

// Crystal blocks dropping onto the belts, to ride into the presses.
template <int Period, int Range>
void crystals(spawn_timer& spawner) {
    spawner.enemyToSpawn = kind<oPlatCrystal>;
    spawner.spawnsLeft = 999;
    spawner.spawnDelay = spawner.maxSpawnDelay = Period;
    spawner.spawnRange = Range;
}

template <int Range>
void rockfall(spawn_timer& spawner) {
    spawner.enemyToSpawn = kindNamed("oDrillROCK");
    spawner.spawnsLeft = 9999;
    spawner.spawnDelay = 5;
    spawner.maxSpawnDelay = 60;
    spawner.spawnRange = Range;
}

constexpr std::string_view nobody;

// --- Rides ---

void bigSpring(oSpring& spring) { spring.strength *= 1.5; }

// It fires at once, the way it was set to point.
void autoCannon(oCannon& cannon) {
    cannon.autoFire = true;
    cannon.aimable = false;
    cannon.aimByAngle();
}

struct Sled {
    std::optional<Real> accFactor, maxSpeed;
};

void sled(oStickyPad& pad, Sled sled) {
    if (sled.accFactor) pad.accFactor = *sled.accFactor;
    if (sled.maxSpeed) pad.maxSpeed = *sled.maxSpeed;
}

// Races back to its start at twice the usual speed, after a longer wait at the end.
void serverPad(oStickyPad& pad) {
    pad.maxCooldown = pad.cooldown = 120;
    pad.maxSpeed = 30;
    pad.baseSpeed = 20;
}

const RoomSettings settings{Room::groundAct3,
                            {
                                {"drillsIn", drillsIn},
                                {"view", view},
                                {"backdrop", backdrop},
                                {"debugStart", debugStart},
                                {"holdPrompt", holdPrompt},
                                {"holdText", holdText},
                                {"stageMusic",
                                 [](trig_music& area) {
                                     area.musicTarget = mUnderquarry;
                                     area.makeMainBGM = true;
                                 }},
                                {"switchMusic", [](trig_music& area) { area.musicTarget = mThirdActRush; }},
                                {"frameWide", focusWide},
                                {"release", unfocusClose},
                                {"wide", unfocusWide},
                                {"goal", leadOnFromTheAct},
                                {"ledge", firmLedge},
                                {"thinLedge", softLedge},
                                {"dropRail", dropRail},
                                {"onlyInTheStory", [](Instance& self) { keepOnlyIf(self, !isAlternateGameMode()); }},

                                {"press", [](oCrusher& press) { strokes(press, steady); }},
                                {"pressStarted", pressStarted},
                                {"slowPress", [](oCrusher& press) { strokes(press, steadyLonger); }},
                                {"quickPress", quickPress},
                                {"dropHammer", hammer<120>},
                                {"slowHammer", hammer<240>},
                                {"slowerHammer", hammer<300>},
                                {"lazyHammer", hammer<300>},

                                {"belt2", belt<2>},
                                {"belt4", belt<4>},
                                {"belt5", belt<5>},
                                {"belt6", belt<6>},
                                {"belt10", belt<10>},
                                {"belt15", belt<15>},
                                {"belt16", belt<16>},
                                {"beltEased", beltEased},

                                {"crystals75", crystals<75, 1600>},
                                {"crystals60", crystals<60, 1920>},
                                {"crystals90", crystals<90, 1920>},
                                {"crystals75far", crystals<75, 1920>},
                                {"rockfall", rockfall<960>},
                                {"rockfallWide", rockfall<1024>},
                                {"quarryFight", [](oArena& arena) { arena.type = ARENA_TYPE_MAJOR; }},
                                {"spawnerA",
                                 [](spawn_wave& spawner) {
                                     sends(spawner, {nobody, "oEnemyYoyo", "oEnemyWheelP", nobody});
                                 }},
                                {"spawnerB",
                                 [](spawn_wave& spawner) {
                                     sends(spawner, {"oWhack", "oEnemyYoyo", nobody, "oEnemyWheelP"});
                                 }},

                                {"bigSpring", bigSpring},
                                {"autoCannon", autoCannon},
                                {"launchPad", [](oStickyPad& pad) { sled(pad, {.accFactor = 2, .maxSpeed = 20.1}); }},
                                {"fastPad", [](oStickyPad& pad) { sled(pad, {.maxSpeed = 32}); }},
                                {"rimPad", [](oStickyPad& pad) { sled(pad, {.maxSpeed = 30}); }},
                                {"serverPad", serverPad},
                                {"railBoost", offers<oRailBooster>},
                            }};

}  // namespace
}  // namespace qp
