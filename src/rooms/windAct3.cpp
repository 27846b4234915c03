// The Sky Fleet, the Nitra District's third act: a run at full tilt over the decks of Zavo's fleet, a super rail cannon
// that fires her out over its escorts, the jet through its ranks, and the last fight on the escort of her flagship,
// where Zavo herself comes for her.
#include "core/audio/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/launchers/rail_cannon.h"
#include "gimmicks/rails/booster.h"
#include "gimmicks/vehicles/jet.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "progress/modes.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/spawners.h"

namespace qp {
namespace {

// A fresh attempt starts with all her running speed behind her, off the mooring mast.
void fullTilt(oPlayer& pyxa) {
    if (game().hasCheckpoint()) return;
    pyxa.momentumFrames = 90;
    pyxa.storedMomentum = pyxa.runSpeed;
}

// The nearer the layer, the faster its clouds race by; the warships sail the other way, and the flagship barely moves.
void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX, speedX, speedY = 0;
    } rows[] = {
        {"CloudsF", 0.875, -10},
        {"CloudsM", 0.925, -6},
        {"CloudsB", 0.975, -3},
        {"ShipsF", 0.75, 5},
        {"ShipsM", 0.85, 2},
        {"ShipsB", 0.925, 0.75},
        {"Flagship", 0.975, 0.04, -0.0075},
        {"Sky", 1, 0},
    };
    for (const auto& row : rows) {
        setLayerAsBackground(sky, row.layer, {.scrollX = row.scrollX, .speedX = row.speedX, .speedY = row.speedY});
    }
}

void debugStart(Instance& self) {
    if (!game().debugMode || game().hasCheckpoint()) return;
    player().x = self.x;
    player().y = self.y;
}

void debugFreeze(Instance& self) {
    if (!game().debugMode) return;
    player().x = self.x;
    player().y = self.y;
    player().state = PLAYER_STATE_FREE;
    PlayerFreeze();
}

// The super jet leaves the view behind her: so may the jet that takes her over from it.
void jetStart(trig_jetStart& trigger) { trigger.jetForceOnscreen = false; }

// The cannons fire at once, the way they are drawn to point.
void cannon(oCannon& launcher) {
    launcher.autoFire = true;
    launcher.aimByAngle();
}

void fixedCannon(oCannon& launcher) {
    cannon(launcher);
    launcher.aimable = false;
}

// Fires her as the super jet, in every mode but the quick attack, which runs the escorts' decks below it on foot.
void superCannon(oRailCannon& launcher) {
    launcher.autoFire = true;
    launcher.superFireTest = true;
    keepOnlyIf(launcher, getGameMode() != GAME_MODE_QUICK_ATK);
}

// A single wave of one foe.
void sendsOne(spawn_wave& spawner, std::string_view enemy) {
    spawner.enemyToSpawn = kindNamed(enemy);
    spawner.spawnsLeft = 1;
}

// Zavo's chase ends the stage in the story; elsewhere the last fight ends as any other.
void lastFight(oArena& arena) {
    if (!isAlternateGameMode()) arena.endScript = CUT_ND3_1;
}

// Speed lines off the mooring mast: the run is hers already.
void speedLines(oForceRun& zone) {
    zone.strengthX = zone.strengthY = 0;
    zone.cosmeticRun = true;
}

// Off the gunship's stern, a downdraught runs her down onto the tender.
void dive(oForceRun& zone) {
    zone.strengthY = 10;
    zone.ignoreSpeedLines = true;
}

// Over each level stretch the view holds still at the height of its deck.
void steady(trigCameraFocusH& area) { area.temp = true; }

void goal(oGoal& exit) {
    exit.camFocus = false;
    leadOnFromTheAct(exit);
}

const RoomSettings settings{Room::windAct3,
                            {
                                {"fullTilt", fullTilt},
                                {"view", playZoomAtPlayer},
                                {"backdrop", backdrop},
                                {"debugStart", debugStart},
                                {"debugFreeze", debugFreeze},
                                {"jetStart", jetStart},
                                {"speedLines", speedLines},
                                {"dive", dive},
                                {"slipstream", [](oWind& wind) { wind.strengthX = 20; }},
                                {"updraft",
                                 [](oWindPad& pad) {
                                     pad.windCap = 7;
                                     pad.windStrength = 1.5;
                                 }},
                                {"firstPad", [](oJumpPad& pad) { pad.firstPad = true; }},
                                {"firstActivePad",
                                 [](oJumpPad& pad) {
                                     pad.firstPad = true;
                                     pad.curActivePad = true;
                                 }},
                                {"lastPad", [](oJumpPad& pad) { pad.lastPad = true; }},
                                {"cannon", cannon},
                                {"fixedCannon", fixedCannon},
                                {"superCannon", superCannon},
                                {"railBoost", offers<oRailBooster>},
                                {"broadside", {}},
                                {"frigateFight", [](oArena& arena) { arena.showArenaStats = true; }},
                                {"flightDeck", [](oArena& arena) { arena.type = ARENA_TYPE_MAJOR; }},
                                {"bridgeFight", [](oArena& arena) { arena.showArenaStats = true; }},
                                {"lastFight", lastFight},
                                {"flyGunWave", [](spawn_wave& spawner) { sendsOne(spawner, "oEnemyFlyGun"); }},
                                {"batWave", [](spawn_wave& spawner) { sendsOne(spawner, "oEnemyBat"); }},
                                {"dragonFlyWave", [](spawn_wave& spawner) { sendsOne(spawner, "oEnemyDragonFly"); }},
                                {"fadeOut", {}},
                                {"rush", [](trig_music& trigger) { trigger.musicTarget = mThirdActRush; }},
                                {"steady", steady},
                                {"frameWide", focusWide},
                                {"release", unfocusClose},
                                {"wide", unfocusWide},
                                {"goal", goal},
                            }};

}  // namespace
}  // namespace qp
