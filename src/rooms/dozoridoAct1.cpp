// East Highway, the first act: out of the sky, through the toll hall, over the bay and down into the city.
#include "combat/attack.h"
#include "core/audio/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/rails/booster.h"
#include "rooms/common.h"
#include "roster/street/chargers/wheel.h"
#include "roster/street/gunner.h"
#include "roster/street/mortarphant.h"
#include "roster/street/riot_knight.h"
#include "sound/rides.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/spawners.h"
#include "ui/prompts/tool_tip.h"

namespace qp {
namespace {

// Lays out the act's backdrop from one table, then registers the layers in the order of its rows.
// Only the two cloud rows drift by themselves; the others move only as the view scrolls.
void skyline(oBGController& sky) {
    // speedX and scale come last so that a row may leave them out. CloudsF gives only its drift,
    // -0.2, and keeps scale 2, while CloudsB gives both, -0.15 and 1.75. A row that needs another
    // scale must therefore state its drift first, even if it is 0.
    const struct {
        std::string_view layer;
        Real scrollX, scrollY, offsetY, startY, speedX = 0, scale = 2;
    } rows[] = {
        {"Water", 0.9, 0.8, 270, 1240},
        {"CloudsF", 0.97, 0.85, 75, 1600, -0.2},
        {"CloudsB", 0.99, 0.87, 90, 1750, -0.15, 1.75},
        {"BuildsF", 0.93, 0.8, 65, 1430},
        {"BuildsM", 0.95, 0.81, 67, 1430},
        {"BuildsB", 0.97, 0.82, 70, 1430},
        {"Tower", 1, 0.85, 70, 1430},
        {"BuildsFB", 1, 0.85, 100, 1430},
        {"Sky", 1, 1, 0, 0},
    };
    for (const auto& row : rows) {
        // The fields are passed by name because the table's columns stand in another order than
        // the settings' own.
        setLayerAsBackground(sky, row.layer,
                             {.scrollX = row.scrollX,
                              .scrollY = row.scrollY,
                              .speedX = row.speedX,
                              .scale = row.scale,
                              .offsetY = row.offsetY,
                              .startY = row.startY});
    }
}

// She starts so far above the room that the title card has the empty sky to itself for a moment.
void shotFromTheSky(oPlayer& pyxa) {
    // Set ahead of the checkpoint test, so it holds for a restart too; the flight and the lock on
    // her controls below belong to a fresh attempt.
    pyxa.y = -1500;
    if (game().hasCheckpoint()) return;

    // y grows downwards, so a dirY of 1 with no dirX drops her straight down.
    startFlight(pyxa, PlayerGimmick_CannonShot, {.dirX = 0, .dirY = 1, .speed = 16, .frames = 420});
    pyxa.noControlFrames = 60;  // a rush skips the drop, but not this: it is her second on the starting line
    pyxa.hasControl = false;
    pyxa.zeroHorzDir = 0;
    giveShotAura(pyxa, 3);
    // The flight's script is run once here by hand, last, so that it finds the flight, the lock
    // and the aura already in place.
    PlayerGimmick_CannonShot(pyxa);
}

// playOnce keeps the shot from sounding again if she comes back through the area.
void thunderclap(trig_sound& trigger) {
    trigger.soundTarget = snCannon;
    trigger.playOnce = true;
}

// With both scripts empty an enemy neither attacks nor walks. Callers pass a turnaround time so
// long that it will not turn round during play either, so the way it faces at the start is the way
// it stays.
void makeIdle(class_enemy& enemy, Real turnaroundTime) {
    enemy.turnaroundTime = turnaroundTime;
    enemy.attackScript = {};
    enemy.moveScript = {};
}

// He stands where she lands.
void unluckyGuard(class_enemy& guard) {
    // Done first, because facesRight below only lasts on a guard who does not turn round.
    makeIdle(guard, 9999999);
    facesRight(guard);
    guard.type = ENEMY_TYPE_OBJECT;
    guard.breakForceExposed = true;
    guard.breakResist = 5;
    // This covers the blows that do not break his guard, and the single point of HP covers the one
    // that does. Keep both, or one of the two cases leaves him standing.
    guard.damageTaken = 999;
    guard.HP = 1;  // her landing breaks his guard, and damageTaken does not multiply a blow that does so
    guard.weight = 3;
    destroy(guard.hpBar);
}

// A car in the road is an enemy with nothing to do. Its damage and walking speed are zeroed on top
// of the empty scripts.
void parked(class_enemy& car) {
    makeIdle(car, 59999940);
    car.attackDamage = car.walkSpeed = 0;
}

// She keeps her controls while the warning is spoken, so the talk does not stop her run.
void roadIsOut(trig_dialogue& warning) {
    warning.diaStartID = "ActDia_CD1-S2";
    warning.givePlayerControl = true;
}

void dodgeHint(oToolTip& sign) { sign.txt = "-DODGE-\ndash INTO a shot\nto stop time!"; }

void loneWheel(spawn_wave& spawner) {
    spawner.enemyToSpawn = kind<oEnemyWheel>;
    spawner.spawnsLeft = 1;
}

// altModeDestroy is set here, while the toll fight in the table below clears it, so the two fights
// part ways in the alternate modes.
void bridgeFight(oArena& arena) {
    arena.type = ARENA_TYPE_MAJOR;
    arena.altModeDestroy = true;
}

// Last wave first; an empty kind sits its wave out.
constexpr Kind pawn = kind<oEnemy>, gunner = kind<oEnemyGun>, wheel = kind<oEnemyWheel>, mortar = kind<oEnemyMortar>,
               knight = kind<oEnemyRiot>, nobody;

// The marker itself is not read: she is reset where she is, and only in debug mode.
void debugStart(Instance&) {
    if (game().debugMode) PlayerAttackReset(player());
}

// Each entry ties a name to a setup function, whose parameter type says what it may be given to:
// an arena for tollFight, a wave spawner for loneWheel.
const RoomSettings settings{
    Room::dozoridoAct1,
    {
        {"skyline", skyline},
        {"view", zoomInAtPlayer},
        {"frame", focusClose},
        {"follow", unfocusClose},
        {"debugStart", debugStart},
        {"cityLimits", leadOnFromTheAct},

        {"shotFromTheSky", shotFromTheSky},
        {"thunderclap", thunderclap},
        {"unluckyGuard", unluckyGuard},
        {"parked", parked},
        {"facesLeft", facesLeft},
        {"dropThrough", softLedge},
        {"firm", firmLedge},

        {"roadIsOut", roadIsOut},
        {"dodgeHint", dodgeHint},
        {"dodgeLesson", [](trig_cut& trigger) { trigger.cutsceneScript = CUT_KS; }},

        {"tollFight", [](oArena& arena) { arena.altModeDestroy = false; }},
        {"loneWheel", loneWheel},
        {"bridgeFight", bridgeFight},
        {"pawnThenMortar",
         [](spawn_wave& spawner) {
             // Read from the right: the pawn comes in the first wave and the mortar in the second.
             sends(spawner, {mortar, pawn});
         }},
        {"gunnerThenWheel",
         [](spawn_wave& spawner) {
             // The gunner comes first, then the wheel.
             sends(spawner, {wheel, gunner});
         }},
        {"latecomers",
         [](spawn_wave& spawner) {
             // Five waves, of which this spawner fills two: nobody, gunner, nobody, pawn, nobody.
             sends(spawner, {nobody, pawn, nobody, gunner, nobody});
         }},
        {"knightLast",
         [](spawn_wave& spawner) {
             // In order of play: pawn, nobody, wheel, pawn and at last the knight.
             sends(spawner, {knight, pawn, wheel, nobody, pawn});
         }},

        {"itemBox", offers<oMonitor>},
        {"shield", offers<oMonitorShield>},
        {"booster", offers<oRailBooster>},
        {"smallCache", [](spawn_noArena& spawner) { spawner.itemToSpawn = kindNamed("oNodeCache50"); }},
        {"bigCache", [](spawn_noArena& spawner) { spawner.itemToSpawn = kindNamed("oNodeCache100"); }},
    }};

}  // namespace
}  // namespace qp
