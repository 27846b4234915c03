// Old Zenith, the Tritium District's third act: along the old haven's broken aqueduct and through its colonnade, up
// the spray of its falls to the zenith and down the great falls and the rapids, through the cisterns and the sluice
// chain, down the sunken temple's stair to the jellyfish's hall, and on the board down to the sea, where the Leviathan
// rises off the causeway.
#include "art/scenery/tritium.h"
#include "combat/attack.h"
#include "core/audio/triggers.h"
#include "dialogue/text.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "roster/tritium/leviathan.h"
#include "stage/arena/arena.h"
#include "stage/arena/walls.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/props/break_gate.h"
#include "stage/spawners.h"
#include "stage/zones/zones.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// A fresh attempt comes in at a dash along the aqueduct; a restart, at the checkpoint.
void dashesIn(oPlayer& pyxa) {
    if (game().hasCheckpoint()) return;
    pyxa.state = PLAYER_STATE_DASH;
    pyxa.dashDirX = 1;
    pyxa.dashDirY = 0;
    PlayerState_Dash(pyxa);
}

// The sea streams by in front; the falls, the haven's cliffs and the towers behind stand ever farther off.
void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "Water", {.scrollX = 0.75, .speedX = -3});
    setLayerAsBackground(sky, "Waterfall", {.scrollX = 0.8});
    setLayerAsBackground(sky, "WaterfallB", {.scrollX = 0.875});
    setLayerAsBackground(sky, "Wall", {.scrollX = 0.9});
    setLayerAsBackground(sky, "BuildsM", {.scrollX = 0.95});
    setLayerAsBackground(sky, "BuildsB", {.scrollX = 0.975});
    setLayerAsBackground(sky, "Sky", {.scrollX = 1});
}

void debugStart(Instance& self) {
    if (!game().debugMode) return;
    PlayerAttackReset(player());
    player().x = self.x;
    player().y = self.y;
}

// --- Prompts ---

void attackPrompt(oButtonPrompt& prompt) {
    prompt.buttonK = bindings().k_punch;
    prompt.buttonC = bindings().b_punch;
}

void jumpPrompt(oButtonPrompt& prompt) {
    prompt.buttonK = bindings().k_jump;
    prompt.buttonC = bindings().b_jump;
}

void thisWay(oText& text) {
    text.txt = "->";
    text.size = 0.33;
}

// --- The fights ---

constexpr std::string_view nobody;

// A chamber of the sluice chain keeps its spikes for whoever comes after.
void chamber(oArena& arena) { arena.clearHazards = false; }

template <int Left>
void opensWith(oArenaGate& gate) {
    gate.unlocksWhenEnemiesAt = Left;
}

// It waits at home, where it was put, for the fight to begin; its box is the water off the causeway.
void serpent(oEnemyLevi& leviathan) {
    leviathan.xTarg = leviathan.x;
    leviathan.yTarg = leviathan.y;
    static_cast<ArenaBox&>(leviathan) = mapBox("serpent");
}

// --- Water ---

// The spray off the falls lifts her up the cliffs.
void spray(oWindPad& pad) { pad.windCap = 14; }

// Over the edge, the falls throw her down and on; the hyper form flies through them.
void falls(oWind& water) {
    water.strengthX = 16;
    water.strengthY = 16;
}

void thrownDown(zoneControlDisable& zone) { zone.hyperIgnore = true; }

void current(oConveyorBelt& conveyor) { conveyor.beltSpeed *= 1.15; }
void rapids(oConveyorBelt& conveyor) { conveyor.beltSpeed = 16; }

// On the board: where the water stills she goes only as she steers, and the undertow before the causeway drives her
// on.
void stillWater(oForceRun& zone) {
    zone.boardAccX = player().boardDefSpeed - 1;
    zone.boardControl = true;
    zone.hyperIgnore = true;
}

void undertow(oForceRun& zone) { zone.boardAccX = -player().boardDefSpeed; }

// A wall of ice on the temple's stair, to punch through.
void iceWall(oBreakGate& ice) {
    ice.sprite = sHavenFloe;
    ice.debrisSprite = sHavenFloe_debris;
}

// Thin ice on the way down, which the board bursts at speed.
void floe(oBreakGate& ice) {
    iceWall(ice);
    ice.solid = false;
}

const RoomSettings settings{
    Room::waterAct3,
    {
        {"dashesIn", dashesIn},
        {"view", playZoomAtPlayer},
        {"backdrop", backdrop},
        {"debugStart", debugStart},
        {"goal", leadOnFromTheAct},
        {"attackPrompt", attackPrompt},
        {"jumpPrompt", jumpPrompt},
        {"thisWay", thisWay},
        {"frameWide", focusWide},
        {"close", focusClose},
        {"release", unfocusClose},
        {"wide", unfocusWide},
        {"hush", [](trig_music& area) { area.musicTarget = {}; }},
        {"switchMusic", [](trig_music& area) { area.musicTarget = mThirdActRush; }},
        {"facesLeft", facesLeft},
        {"ledge", firmLedge},
        {"thinLedge", softLedge},
        {"dropRail", dropRail},

        {"colonnade", [](oArena& arena) { arena.type = ARENA_TYPE_MAJOR; }},
        {"colonnadeA",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {"oEnemyMeleeT", "oEnemySentryT"});
         }},
        {"colonnadeB",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {"oEnemySentryT", "oEnemyRangedT"});
         }},
        {"cistern", {}},
        {"cisternA",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {nobody, "oEnemyRangedT"});
         }},
        {"cisternB",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {"oEnemyMeleeT", nobody});
         }},
        {"chamber", chamber},
        {"letsThreeBy", opensWith<3>},
        {"letsOneBy", opensWith<1>},
        {"hall", {}},
        {"hallA",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {"oEnemy", nobody, nobody, nobody, nobody});
         }},
        {"hallB",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {nobody, "oEnemy", nobody, nobody, "oEnemyJelly"});
         }},
        {"hallC",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {nobody, nobody, "oEnemy", nobody, nobody});
         }},
        {"hallD",
         [](spawn_wave& spawner) {
             sendsInOrder(spawner, {nobody, nobody, nobody, "oEnemyGun", nobody});
         }},
        {"serpentWaters", {}},
        {"serpent", serpent},

        {"spray", spray},
        {"falls", falls},
        {"thrownDown", thrownDown},
        {"current", current},
        {"rapids", rapids},
        {"stillWater", stillWater},
        {"undertow", undertow},
        {"iceWall", iceWall},
        {"floe", floe},
        {"boostRing", offers<oBoostRing>},
        {"cache25", [](spawn_noArena& spawner) { spawner.itemToSpawn = kindNamed("oNodeCache25"); }},
        {"cache50", [](spawn_noArena& spawner) { spawner.itemToSpawn = kindNamed("oNodeCache50"); }},
    }};

}  // namespace
}  // namespace qp
