// Server Central: fired up out of the quarry at the server block's door, along its upper floor and down its drive
// shaft, through the lower works and out across the quarry, and down its terraces into Soma's vault, where Genevict
// holds the way.
#include "bosses/vazaderoz/vazaderoz.h"
#include "core/audio/triggers.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/launchers/spring.h"
#include "gimmicks/launchers/sticky_pad.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/crystal.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/platforms/path_platform.h"
#include "gimmicks/platforms/shuttle.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/player.h"
#include "rivals/soma/genevict.h"
#include "rivals/soma/soma.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/spawners.h"
#include "stage/wiring/wired_door.h"

namespace qp {
namespace {

// --- The way in ---

// A fresh attempt is fired up out of the quarry pit, at the server block's door.
void firedAtTheDoor(oPlayer& pyxa) {
    constexpr Real speed = 15, frames = 300, auraLoops = 3;
    if (game().hasCheckpoint() || game().checkpointBoss || isBossRush()) return;
    if (startFlight(pyxa, PlayerGimmick_RailCannonShot, {.dirX = 1, .dirY = -1, .speed = speed, .frames = frames}))
        giveShotAura(pyxa, auraLoops);
}

template <int speed>
void belt(oConveyorBelt& conveyor) {
    conveyor.beltSpeed = speed;
}

void leap(oSpring& spring) { spring.strength = 37.5; }

// Loaded, it fires at once the way it points.
void firesAtOnce(oCannon& cannon) {
    cannon.autoFire = true;
    cannon.aimable = false;
    cannon.aimByAngle();
}

// The crystal press drops a block every second or so onto the belt below, while she is anywhere near.
void crystalPress(spawn_timer& press) {
    press.enemyToSpawn = kind<oPlatCrystal>;
    press.spawnsLeft = 999;
    press.spawnDelay = press.maxSpawnDelay = 54;
    press.spawnRange = 1600;
}

void invincibility(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oMonitorInvinc>;
    spawner.spawnsLeft = 999;
}

// The drive shaft's lift waits for her, takes her all the way down, and comes back up for the next.
void descent(oElevator& lift) {
    lift.active = false;
    lift.vertSpeed = 4;
    lift.setLeg(1320);
    lift.horzSpeed = 0;
    lift.playerActivated = true;
    lift.reverse = true;
}

// Where the lift stops, a platform to stand on for whoever starts again from the checkpoint there.
void landing(oElevator& platform) {
    platform.active = false;
    platform.stopped = true;
    platform.horzSpeed = platform.vertSpeed = 0;
    platform.playerActivated = false;
    platform.reverse = true;
    keepOnlyIf(platform, game().checkpointX == platform.x || game().checkpointBoss);
}

void exhaust(oWind& wind) { wind.strengthX = 15; }

// A sled along the quarry bench: it takes her up to speed, and she leaps off its end with all of it.
void sled(oStickyPad& pad) {
    pad.accFactor = 1.15;
    pad.maxSpeed = 32;
}

// A lift off a bench's edge: it sinks to the bench below, then rises above where it waited, and swings on between.
template <int distance, int frames, bool waitsForHer = true>
void benchLift(class_movingPlat& lift) {
    lift.xDir = 0;
    lift.yDir = 1;
    lift.oscDist = distance;
    lift.oscFrames = frames;
    lift.playerActivated = waitsForHer;
}

// A ferry that waits for her to board, then swings out along its line, back past where it waited and home again.
template <int distance, int frames, int xDir = 1>
void ferry(class_movingPlat& platform) {
    platform.xDir = xDir;
    platform.yDir = 0;
    platform.oscDist = distance;
    platform.oscFrames = frames;
    platform.playerActivated = true;
}

// Just inside the door, a sled to take her in at speed.
void entrySled(oStickyPad& pad) { pad.maxSpeed = 23; }

void spikes(oDrillWallHazard& strip) { strip.bossSpikes = strip.active = true; }

// --- The fights on the way ---

void bladersThenWheel(spawn_wave& spawner) { sends(spawner, {"oEnemyWheelP", "oEnemyBladerP"}); }
void wheelThenWedge(spawn_wave& spawner) { sends(spawner, {"oEnemyYoyo", "oEnemyWheelP"}); }
void twoWaves(spawn_wave& spawner) { sends(spawner, {"oEnemySentryP", "oEnemyYoyo"}); }
void wedgeThenBladers(spawn_wave& spawner) { sends(spawner, {"oEnemyBladerP", "oEnemyYoyo"}); }

// --- The backdrop ---

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "WiresF", {.scrollX = 0.775});
    setLayerAsBackground(sky, "ServerF", {.scrollX = 0.825});
    setLayerAsBackground(sky, "ServerB", {.scrollX = 0.85});
    setLayerAsBackground(sky, "WiresB", {.scrollX = 0.875});
    setLayerAsBackground(sky, "Wall", {.scrollX = 0.9});
    setLayerAsBackground(sky, "BossP1", {});
    setLayerAsBackground(sky, "BossP2", {});
    setLayerAsBackground(sky, "A3Sky", {});
    setLayerAsBackground(sky, "A3RocksF", {.scrollX = 0.9265});
    setLayerAsBackground(sky, "A3RocksB", {.scrollX = 0.95});
    setLayerAsBackground(sky, "A3BuildsF", {.scrollX = 0.9965});
    setLayerAsBackground(sky, "A3BuildsB", {.scrollX = 0.99775});
}

const LayerNames servers{"WiresF", "WiresB", "ServerF", "ServerB", "Wall"};
const LayerNames quarry{"A3Sky", "A3RocksF", "A3RocksB", "A3BuildsF", "A3BuildsB"};

LayerNames joined(const LayerNames& a, const LayerNames& b) {
    LayerNames both = a;
    both.insert(both.end(), b.begin(), b.end());
    return both;
}

void swapTo(trigBGSwap& swap, const LayerNames& show, const LayerNames& hide) {
    swap.bgToShow = show;
    swap.bgToHide = hide;
    swap.instantSwap = true;
}

void indoors(trigBGSwap& swap) { swapTo(swap, servers, joined(quarry, {"BossP1", "BossP2"})); }
void outdoors(trigBGSwap& swap) { swapTo(swap, quarry, joined(servers, {"BossP1"})); }
void intoTheVault(trigBGSwap& swap) { swapTo(swap, {"BossP1"}, joined(quarry, servers)); }
void backInTheVault(trigBGSwap& swap) { swapTo(swap, {"BossP1"}, joined(joined(quarry, servers), {"BossP2"})); }

// Her deep floor and the vault take turns, however often she goes between them.
void downDeep(trigBGSwap& swap) {
    swapTo(swap, {"BossP2"}, joined(joined(quarry, servers), {"BossP1"}));
    swap.persist = true;
}

void wayBack(trigBGSwap& swap) {
    swapTo(swap, {"BossP1"}, joined(joined(quarry, servers), {"BossP2"}));
    swap.persist = true;
    swap.canSwap = false;
}

// --- Genevict and Soma ---

bool herFightIsOn() { return game().cutsceneSkip || isAlternateGameMode(); }

// Until a title card of this attempt has shown, Genevict holds the arena, and she waits hidden behind him.
void firstArena(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<oSoma>;
    if (herFightIsOn()) return;
    const oGenevict* genevict = nearest<oGenevict>(arena.x, arena.y);
    arena.type = ARENA_TYPE_PLAIN;
    arena.boss = genevict;
    arena.arenaPreCutscene = true;
    arena.arenaPreCutsceneScript = CUT_PD4_B1;
}

void secondArena(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<oSoma>;
    arena.startDelay = 0;
}

void soma(oSoma& self) {
    self.facingDir = -1;
    self.firstBox = mapBox("firstBox");
    self.secondBox = mapBox("secondBox");
    if (herFightIsOn()) return;
    self.opacity = 0;
    SOM_ACT_Invisible(self);
}

void genevict(oGenevict& self) {
    self.facingDir = -1;
    if (herFightIsOn()) self.invisOverride = true;
}

void wholeFirstBox(trigCameraFocus& area) {
    area.cameraScale = 0.55;
    area.cutsceneOverride = true;
}

void goal(oGoal& end) {
    end.target = Room::groundH;
    end.clearMusic = mDistrictClear;
}

const RoomSettings settings{Room::groundAct4,
                            {
                                {"firedAtTheDoor", firedAtTheDoor},
                                {"view", playZoomAtPlayer},
                                {"backdrop", backdrop},
                                {"wide", unfocusWide},
                                {"close", unfocusClose},
                                {"facesLeft", facesLeft},
                                {"leap", leap},
                                {"firm", firmLedge},
                                {"dropThrough", softLedge},
                                {"belt8", belt<8>},
                                {"belt10", belt<10>},
                                {"express", belt<25>},
                                {"openDoor", [](oDButtonDoor& door) { door.defaultOpen = true; }},
                                {"crystalPress", crystalPress},
                                {"boostAlong", offers<oBoostRing>},
                                {"invincibility", invincibility},
                                {"descent", descent},
                                {"landing", landing},
                                {"exhaust", exhaust},
                                {"sled", sled},
                                {"entrySled", entrySled},
                                {"benchLift", benchLift<320, 30>},
                                {"deepBenchLift", benchLift<416, 40>},
                                {"bobbingStep", benchLift<160, 27, false>},
                                {"skyFerry", ferry<640, 45>},
                                {"lowSkyFerry", ferry<832, 45>},
                                {"farSkyFerry", ferry<1120, 40>},
                                {"vaultShuttle", ferry<224, 30, -1>},
                                {"firesAtOnce", firesAtOnce},
                                {"spikes", spikes},
                                {"serversHum", [](trig_dialogue& talk) { talk.diaStartID = "CUT_PD4-D1"; }},
                                {"somethingBig", [](trig_dialogue& talk) { talk.diaStartID = "CUT_PD4-D2"; }},
                                {"hush", [](trig_music& change) { change.musicTarget = mLastCorridor; }},

                                {"rackFight", clearsInAlternateModes},
                                {"worksFight", clearsInAlternateModes},
                                {"bladersThenWheel", bladersThenWheel},
                                {"wheelThenWedge", wheelThenWedge},
                                {"twoWaves", twoWaves},
                                {"wedgeThenBladers", wedgeThenBladers},

                                {"indoors", indoors},
                                {"outdoors", outdoors},
                                {"intoTheVault", intoTheVault},
                                {"backInTheVault", backInTheVault},
                                {"downDeep", downDeep},
                                {"wayBack", wayBack},
                                {"firstArena", firstArena},
                                {"secondArena", secondArena},
                                {"wholeFirstBox", wholeFirstBox},
                                {"wholeSecondBox", [](trigCameraFocus& area) { area.cameraScale = 1.2; }},
                                {"unfocus", unfocusClose},
                                {"soma", soma},
                                {"genevict", genevict},
                                {"goal", goal},
                            }};

}  // namespace
}  // namespace qp
