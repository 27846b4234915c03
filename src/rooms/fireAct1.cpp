// Hazard Railway, the Hexane District's first act: a freight train through the lava country, a missile barrage on its
// roof, and at the depot the wagon in which BASTION rides.
#include "combat/attack.h"
#include "dialogue/scenes/scenes.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/rails/booster.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/wind.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/hazards/barrages.h"
#include "stage/zones/staging.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// Nearer layers pass faster once the train is moving; they all stay put on the screen vertically.
void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX, speedX = 0;
    } rows[] = {
        {"Near", 0.55}, {"Near_2", 0.6}, {"Near_3", 0.67}, {"Mid", 0.75}, {"Mid_2", 0.8, -2},
        {"Mid_3", 0.9}, {"Spire", 1},    {"Far", 0.95},    {"Sky", 1},    {"Foreground", 0.1},
    };
    for (const auto& row : rows) setLayerAsBackground(sky, row.layer, {.scrollX = row.scrollX, .speedX = row.speedX});
}

// She dashes aboard as the room opens, but not on a restart.
void dashAboard(oPlayer& pyxa) {
    if (game().hasCheckpoint()) return;
    pyxa.state = PLAYER_STATE_DASH;
    pyxa.dashDirX = 1;
    pyxa.dashDirY = 0;
    PlayerState_Dash(pyxa);
}

void punchPrompt(oButtonPrompt& prompt) {
    prompt.buttonK = bindings().k_punch;
    prompt.buttonC = bindings().b_punch;
}

// The train carries her along the wagons and, faster still, along a rail.
void trainRush(oWind& wind) {
    const Real walk = player().walkSpeed;
    wind.absVelX = wind.strengthX = walk;
    wind.grindAccX = 2.5 * walk;
    wind.forceDir = 1;
}

void lastRush(oWind& wind) {
    const Real walk = player().walkSpeed - 1;
    wind.absVelX = wind.strengthX = walk;
    wind.grindAccX = 3 * walk;
    wind.forceDir = 1;
}

void treadmill(oWind& wind) {
    makeTreadmillHoldingMoves(wind);
    wind.forceDir = 1;
}

// In a mode that races through the stages there is no barrage: its arena clears itself.
void barrage(trigTrainMissileHazard& zone) {
    static_cast<ArenaBox&>(zone) = mapBox("barrage");
    zone.maxAttackCD = 27;
    zone.attackCD = 81;
    keepOnlyIf(zone, !isAlternateGameMode());
}

// BASTION chases her along the stacks: its missiles fall ahead of her for as long as she is on them.
void chase(trigTrainMissileHazard& zone) {
    static_cast<ArenaBox&>(zone) = mapBox("chase");
    zone.noArena = true;
    zone.maxAttackCD = zone.attackCD = 90;
}

void barrageFight(oArena& arena) {
    arena.type = ARENA_TYPE_MAJOR;
    arena.altModeDestroy = true;
}

void wagonGuard(oArena& arena) {
    arena.type = ARENA_TYPE_MAJOR;
    arena.endScript = CUT_HX1_Start;
}

constexpr Kind nobody;

void underTheGantry(class_enemy& spider) {
    static_cast<ArenaBox&>(spider) = mapBox("underTheGantry");
    facesLeft(spider);
}

void sentry(class_enemy& bomber) {
    bomber.walkSpeed = 0;
    facesLeft(bomber);
}

void swarm(class_enemy& hive) { hive.attackCD = hive.maxAttackCD = 2; }

void debugStart(Instance&) {
    if (game().debugMode) PlayerAttackReset(player());
}

const RoomSettings settings{
    Room::fireAct1,
    {
        {"backdrop", backdrop},
        {"view", playZoomAtPlayer},
        {"dashAboard", dashAboard},
        {"toTheHub", leadOnFromTheAct},
        {"debugStart", debugStart},
        {"frame", focusClose},
        {"frameWide", focusWide},
        {"follow", unfocusClose},
        {"followWide", unfocusWide},
        {"steadyOverPit", [](trigCameraFocusH& area) { area.temp = true; }},

        {"dropRail", dropRail},
        {"firm", firmLedge},
        {"firstPad", [](oJumpPad& pad) { pad.firstPad = true; }},
        {"lastPad", [](oJumpPad& pad) { pad.lastPad = true; }},
        {"punchPrompt", punchPrompt},

        {"steady", {}},
        {"fullSteam", [](trigHXA1Scrolling& trigger) { trigger.activeCoeff = 2; }},
        {"stopped", [](trigHXA1Scrolling& trigger) { trigger.activeCoeff = 0; }},
        {"trainRush", trainRush},
        {"lastRush", lastRush},
        {"treadmill", treadmill},
        {"barrage", barrage},
        {"chase", chase},

        {"facesLeft", facesLeft},
        {"facesRight", facesRight},
        {"underTheGantry", underTheGantry},
        {"sentry", sentry},
        {"swarm", swarm},

        {"barrageFight", barrageFight},
        {"bomberAfterHive",
         [](spawn_wave& spawner) {
             sends(spawner, {kindNamed("oEnemyBomber"), kindNamed("oEnemyHive"), nobody});
         }},
        {"brakes", [](oArena& arena) { arena.endScript = HX1_StopGroundScroll; }},
        {"launcherAfterPenguin",
         [](spawn_wave& spawner) {
             sends(spawner, {kindNamed("oEnemyPenguin"), kindNamed("oEnemyLauncher"), nobody});
         }},
        {"wagonGuard", wagonGuard},

        {"smallCache", [](spawn_noArena& spawner) { spawner.itemToSpawn = kindNamed("oNodeCache50"); }},
        {"booster", offers<oRailBooster>},
    }};

}  // namespace
}  // namespace qp
