// Inside the Origin Seed: long runs through its chambers, each ending at one of the five machines that Pyxa has beaten
// before. Each is fought again in a short arena at part strength, in its pinch from the start, and its arena's portal
// carries her on to the next run; the last run leads to the heart of the seed.
#include "bosses/arena_portals.h"
#include "bosses/bastion/bastion.h"
#include "bosses/boss.h"
#include "bosses/dedezuzar/dedezuzar.h"
#include "bosses/forte_rings.h"
#include "bosses/revor/revor.h"
#include "bosses/vazaderoz/vazaderoz.h"
#include "bosses/vehicle.h"
#include "bosses/zaderode/zaderode.h"
#include "core/audio/triggers.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "core/globals.h"
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/launchers/sticky_pad.h"
#include "gimmicks/platforms/crystal.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/platforms/path_platform.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/dash_zone.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "progress/records.h"
#include "rooms/common.h"
#include "rooms/drill_shaft.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "stage/hazards/crusher.h"
#include "stage/hazards/lava.h"
#include "stage/spawners.h"
#include "stage/wiring/button.h"
#include "stage/zones/zones.h"

namespace qp {
namespace {

void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX, scrollY = 1, speedX = 0, speedY = 0, scale = 1;
    } rows[] = {
        {"Falls", 0.9},
        {"FallsB", 0.925},
        {"Mist1", 0.7, 1, -7},
        {"Mist2", 0.725, 1, -5.5},
        {"Mist3", 0.775, 1, -4},
        {"Mist4", 0.8, 1, -2},
        {"PillarF", 0.75},
        {"PillarB", 0.85},
        {"Sky", 1},
        {"Sun", 1},
        {"Stars", 1},
        {"Sparkles", 0.5, 0.5, -0.25, 0.25},
        // The machines' own skies, drawn as large as in their home rooms.
        {"arenaDedezuzar", 1, 1, 0, 0, 2},
        {"arenaVazaderoz", 1, 1, 0, -20, 2},
        {"arenaBastion", 1, 1, 0, 0, 2},
        {"arenaZaderode", 1, 1, 0, 0, 2},
        {"arenaRevor", 1, 1, 0, 0, 2},
    };
    for (const auto& row : rows) {
        setLayerAsBackground(sky, row.layer,
                             {.scrollX = row.scrollX,
                              .scrollY = row.scrollY,
                              .speedX = row.speedX,
                              .speedY = row.speedY,
                              .scale = row.scale});
    }
}

// Each machine comes back at part strength, `further` on top of the seed's own share, and shows its bar at once.
void weaken(class_enemy& boss, Real further = 1) {
    boss.maxHP = floor(originSeedHPCoeff * further * boss.maxHP);
    boss.HP = boss.maxHP;
    boss.bossBarHold = false;
}

void revor(oRevor& boss) {
    static_cast<ArenaBox&>(boss) = mapBox("revor");
    weaken(boss);
    boss.phase = BOSS_PHASE_PINCH;
    boss.roadLayer = "ognRevor";
    boss.roadSpeed = -14;
    boss.openingScript = showGauntletScenery;
    // Its rings sweep the sky for as long as it lasts.
    boss.aftermathScript = [](oRevor& self) {
        hideUnfoughtRoad(self);
        for (oForteRingsController& rings : each<oForteRingsController>()) rings.active = false;
    };
}

void vazaderoz(oDrillBoss& boss) {
    static_cast<ArenaBox&>(boss) = mapBox("vazaderoz");
    boss.facingDir = -1;
    boss.standWalls();
    weaken(boss);
    boss.introFrames = 2;
    boss.pinchFromTheStart = true;
    boss.gauntletSkin = true;
    boss.tunnel = {"ognVazaderoz1", "ognVazaderoz2"};
    boss.aftermathScript = [](oDrillBoss& /*self*/) {
        for (const std::string_view layer : {"ognVazaderoz1", "ognVazaderoz2"}) showLayer(layer, false);
    };
}

void dedezuzar(oWaterBoss& boss) {
    static_cast<ArenaBox&>(boss) = mapBox("dedezuzar");
    weaken(boss);
    boss.topY = boss.arenaTopY + oWaterBoss::upperLaneBelowTop;
    boss.botY = boss.y - oWaterBoss::lowerLaneBelowPlaced;
    boss.pinchFromTheStart = true;
    boss.showsLayers = {"ognDedezuzar", "arenaDedezuzar"};
    boss.streamLayer = "ognDedezuzar";
    boss.aftermathScript = [](oWaterBoss& /*self*/) { showLayer("ognDedezuzar", false); };
}

// Its posts stand half the machine's width in from the right and its full height below the top.
void zaderode(oCloudBoss& boss) {
    constexpr Real further = 0.85;
    static_cast<ArenaBox&>(boss) = boxOf(*placed("zaderodeArena"));
    weaken(boss, further);
    boss.phase = BOSS_PHASE_PINCH;
    const SpriteInfo& machine = info(boss.sprite);
    boss.postInX = machine.width / 2.0;
    boss.postInY = machine.height;
    boss.posIdx = 1;
    boss.standPosts();
    boss.xTo = round(boss.post(1).x);
    boss.yTo = round(boss.post(1).y);
}

void bastion(oBastion& boss) {
    constexpr Real further = 0.8;
    static_cast<ArenaBox&>(boss) = mapBox("bastion");
    boss.rail1Y = 4576;
    boss.rail2Y = 4736;
    boss.rail3Y = 4896;
    boss.railX = 100896;
    boss.missileTop = 4272;
    boss.missileRightX = 100560;
    weaken(boss, further);
    boss.pinchFromTheStart = true;
    boss.aftermathScript = [](oBastion& /*self*/) {
        for (const std::string_view rail : {"Rail1Scroll", "Rail2Scroll", "Rail3Scroll"}) showLayer(rail, false);
    };
}

// The seed's own sky, which gives way to each machine's as its fight opens, and comes back on the way out.
constexpr std::array seedSky{"Mist1", "Mist2",  "PillarF", "Mist3", "Mist4", "PillarB",
                             "Falls", "FallsB", "Sun",     "Stars", "Sky"};

// A plain arena: the stage's own music plays on, and the portal takes her on when the machine is gone. Where the
// machine does not bring its scenery itself, the arena shows it.
template <class Boss, const std::string_view&... scenery>
void gauntlet(oArena& arena) {
    arena.boss = kind<Boss>;
    arena.endScript = OGN_ArenaTransition;
    arena.postStartScript = [](oArena&) {
        for (const std::string_view layer : seedSky) showLayer(layer, false);
        (showLayer(scenery), ...);
    };
}

constexpr std::string_view tunnel1 = "ognVazaderoz1", tunnel2 = "ognVazaderoz2", shaftSky = "arenaVazaderoz";
constexpr std::string_view openSky = "arenaZaderode";
constexpr std::string_view rail1 = "Rail1Scroll", rail2 = "Rail2Scroll", rail3 = "Rail3Scroll",
                           railSky = "arenaBastion";

template <void (*Blow)(oWind&)>
void keepsHerFacingIt(oWind& wind) {
    Blow(wind);
    wind.forceDir = 1;
    wind.windIgnoreOverride = wind.ignoreMomentum = true;
}

void headwind(oWind& wind) {
    const Real walk = player().walkSpeed;
    wind.absVelX = 0.75 * 0.67 * walk;
    wind.strengthX = -1.5 * 0.67 * walk;
    wind.grindAccX = -0.5;
}

void shelter(oWind& wind) {
    const Real walk = player().walkSpeed;
    wind.absVelX = 0.75 * 0.67 * walk;
    wind.strengthX = -0.67 * walk;
}

void gale(oWind& wind) {
    wind.strengthX = -5 * 2 * player().walkSpeed;
    wind.grindAccX = -1.5;
}

// BASTION's rails are drawn by its scrolling layers.
void bastionRail(class_rail& bar) {
    bar.visible = false;
    bar.dropRail = true;
}

void jelly(oDashzone& zone) { zone.textureScroll = true; }

// --- The runs between the machines ---

template <int Speed>
void belt(oConveyorBelt& conveyor) {
    conveyor.beltSpeed = Speed;
}

void beltDouble(oConveyorBelt& conveyor) { conveyor.beltSpeed *= 2; }

template <int Cooldown>
void press(oCrusher& crusher) {
    crusher.expandRate = 1.5;
    crusher.contractRate = 0.65;
    crusher.maxCooldown = crusher.cooldown = Cooldown;
}

// Crystal blocks dropping onto the press hall's belt, to ride it in under the crushers.
void crystals(spawn_timer& spawner) {
    spawner.enemyToSpawn = kind<oPlatCrystal>;
    spawner.spawnsLeft = 999;
    spawner.spawnDelay = spawner.maxSpawnDelay = 90;
    spawner.spawnRange = 1920;
}

template <int Period>
void rocks(spawn_timer& spawner) {
    spawner.enemyToSpawn = kind<oDrillROCK>;
    spawner.spawnsLeft = 99999;
    spawner.spawnDelay = 3;
    spawner.spawnRange = 640;
    spawner.maxSpawnDelay = Period;
}

template <int Tiles, int SinksAt>
void geyser(oLavaGeyser& spout) {
    spout.riseTileRange = Tiles;
    spout.fallingTimeTrig = SinksAt;
}

template <int Speed>
void wave(oLavaWave& flood) {
    flood.expSpeed = Speed;
}

void racer(oStickyPad& pad) { pad.maxSpeed = 32; }

void firstPad(oJumpPad& pad) { pad.firstPad = true; }
void lastPad(oJumpPad& pad) { pad.lastPad = true; }

template <int Cap, int Strength = 1>
void windPad(oWindPad& pad) {
    pad.windCap = Cap;
    pad.windStrength = Strength;
}

// Fixed, and firing the moment she is in: along the floor, or straight down.
void straight(oCannon& cannon) {
    cannon.aimable = false;
    cannon.autoFire = true;
}

void down(oCannon& cannon) {
    straight(cannon);
    cannon.xDir = 0;
    cannon.yDir = 1;
}

// She slides these up and down their range, and fires them when she likes.
template <int Range>
void lateral(oCannon& cannon) {
    cannon.aimable = false;
    cannon.lateral = true;
    cannon.latRange = Range;
}

// It turns one way for good, a notch every seven frames.
void sweeper(oCannon& cannon) {
    cannon.aimable = false;
    cannon.autoAim = true;
    cannon.autoAimTickDir = -1;
    cannon.autoAimOscMaxTime = -1;
    cannon.autoAimTickMaxTime = cannon.autoAimTickTime = 7;
    cannon.maxCooldown = 12;
}

// The platforms over the low roads.
struct Swing {
    int xDir, yDir;
    int oscDist = 0, oscFrames = 0;  // 0 keeps the kind's own
};

template <Swing Way>
void swings(class_movingPlat& plat) {
    plat.xDir = Way.xDir;
    plat.yDir = Way.yDir;
    if (Way.oscDist) plat.oscDist = Way.oscDist;
    if (Way.oscFrames) plat.oscFrames = Way.oscFrames;
}

template <Swing Way>
void lift(class_movingPlat& plat) {
    swings<Way>(plat);
    plat.playerActivated = true;
}

void waits(class_movingPlat& plat) { plat.playerActivated = true; }

// Up in a slow turn, once she stands on it.
void spiralRise(class_movingPlat& plat) {
    lift<Swing{0, -1, 640, 360}>(plat);
    plat.spinning = true;
    plat.spinRate = 0.5;
}

void stone(class_movingPlat& plat) {
    plat.oscDist = 0;
    plat.moving = false;
}

void climbsBlock(class_movingPlat& block) { block.yDir = -1; }

template <int Rate>
void spins(class_spinningPlat& bar) {
    bar.spinRate = Rate;
}

void spinsBack(class_spinningPlat& bar) { bar.spinRate = -bar.spinRate; }

// Six and a half seconds from the switch to the door.
void timedForTheDoor(oButton& button) { button.maxTimer = 390; }

void push(oForceRun& zone) { zone.strengthX = 12; }

void slowFall(oWind& wind) {
    wind.terminalVel = 5;
    wind.vert = true;
}

void standStill(zoneStatusReset& zone) { zone.freezePlayer = zone.resetGimmick = true; }

// Out of BASTION's fight the rails go, and the walls of a shaft come up as she drops.
void hideTheRails(trigBGSwap& swap) {
    swap.bgToHide = {"Rail1Scroll", "Rail2Scroll", "Rail3Scroll", "arenaBastion"};
    swap.bgToShow = {"arenaVazaderoz"};
    swap.instantSwap = true;
}

void secondTheme(trig_music& change) {
    change.musicTarget = mSeedInterior;
    change.makeMainBGM = true;
}

void fadeOut(trig_music& change) { change.musicTarget = {}; }

// --- Views ---

template <int Percent>
void hold(trigCameraFocusH& area) {
    if (Percent > 0) area.cameraScale = Percent / 100.0;
    area.temp = true;
}

void holdWideOn(trigCameraFocusH& area) {
    area.cameraScale = 1;
    area.temp = false;
}

// Over the drop into the sunken floor the view stays over the cannon and looks down.
void lookDown(trigCameraFocusV& area) {
    area.cameraScale = oCamera::defaultZoom;
    area.ignoreLookahead = true;
    area.lookaheadX = 0;
    area.lookaheadY = 224;
}

// The seed opens wide, the camera on her from its first frame; the first zone along the run brings it in close.
void view(oCamera& eye) {
    eye.zoom = 1;
    camGotoInstant(player().x, player().y);
}

// On a fresh attempt she comes in with some speed stored.
void pyxa(oPlayer& self) {
    if (game().checkpointX > 0) return;
    self.momentumFrames = 5;
    self.storedMomentum = 12;
}

void goal(oGoal& exit) { exit.target = stageCleared(Room::deraduBoss) ? Room::originH : Room::originSeedSceneF; }

const RoomSettings settings{Room::originSeed,
                            {
                                {"view", view},
                                {"pyxa", pyxa},
                                {"backdrop", backdrop},
                                {"revorArena", gauntlet<oRevor>},
                                {"vazaderozArena", gauntlet<oDrillBoss, shaftSky, tunnel1, tunnel2>},
                                {"dedezuzarArena", gauntlet<oWaterBoss>},
                                {"zaderodeArena", gauntlet<oCloudBoss, openSky>},
                                {"bastionArena", gauntlet<oBastion, railSky, rail1, rail2, rail3>},
                                {"revor", revor},
                                {"vazaderoz", vazaderoz},
                                {"dedezuzar", dedezuzar},
                                {"zaderode", zaderode},
                                {"bastion", bastion},
                                {"road", chaseRoad},
                                {"air", chaseAir},
                                {"slipstream", chaseSlipstream},
                                {"fall", shaftFall},
                                {"updraught", shaftUpdraught},
                                {"lid", shaftLid},
                                {"stream", makeTreadmillHoldingMoves},
                                {"jelly", jelly},
                                {"close", focusClose},
                                {"wide", focusWide},
                                {"shelter", keepsHerFacingIt<shelter>},
                                {"headwind", keepsHerFacingIt<headwind>},
                                {"gale", keepsHerFacingIt<gale>},
                                {"rail", bastionRail},
                                {"dropRail", dropRail},
                                {"beltDouble", beltDouble},
                                {"belt9", belt<9>},
                                {"belt13", belt<13>},
                                {"belt14", belt<14>},
                                {"press30", press<30>},
                                {"press18", press<18>},
                                {"crystals", crystals},
                                {"rocks45", rocks<45>},
                                {"rocks40", rocks<40>},
                                {"geyser5", geyser<5, 42>},
                                {"geyser10", geyser<10, 24>},
                                {"wave10", wave<10>},
                                {"wave12", wave<12>},
                                {"racer", racer},
                                {"firstPad", firstPad},
                                {"lastPad", lastPad},
                                {"windCap8", windPad<8>},
                                {"windCap11", windPad<11, 2>},
                                {"straight", straight},
                                {"down", down},
                                {"lateral480", lateral<480>},
                                {"lateral512", lateral<512>},
                                {"lateral1280", lateral<1280>},
                                {"sweeper", sweeper},
                                {"ledge", firmLedge},
                                {"sinks320", swings<Swing{0, 1, 320, 60}>},
                                {"rises320", swings<Swing{0, -1, 320, 60}>},
                                {"rises224", swings<Swing{0, -1, 224}>},
                                {"sways160Right", swings<Swing{1, 0, 160, 21}>},
                                {"sways160Left", swings<Swing{-1, 0, 160, 21}>},
                                {"sways240Right", swings<Swing{1, 0, 240, 60}>},
                                {"sways240Left", swings<Swing{-1, 0, 240, 60}>},
                                {"sways128Right", swings<Swing{1, 0, 128, 30}>},
                                {"swaysRight", swings<Swing{1, 0, 160}>},
                                {"swaysLeft", swings<Swing{-1, 0, 160}>},
                                {"lift576Up", lift<Swing{0, -1, 576, 30}>},
                                {"lift576Down", lift<Swing{0, 1, 576, 30}>},
                                {"lift480Up", lift<Swing{0, -1, 480, 30}>},
                                {"nudge32Up", lift<Swing{0, -1, 32, 9}>},
                                {"spiralRise", spiralRise},
                                {"waits", waits},
                                {"stone", stone},
                                {"climbsBlock", climbsBlock},
                                {"spins1", spins<1>},
                                {"spinsBack", spinsBack},
                                {"standsStill", spins<0>},
                                {"timedForTheDoor", timedForTheDoor},
                                {"push12", push},
                                {"slowFall", slowFall},
                                {"standStill", standStill},
                                {"hideTheRails", hideTheRails},
                                {"secondTheme", secondTheme},
                                {"fadeOut", fadeOut},
                                {"unfocusWide", unfocusWide},
                                {"unfocusClose", unfocusClose},
                                {"holdWide", hold<100>},
                                {"holdWideOn", holdWideOn},
                                {"holdClose", hold<50>},
                                {"hold", hold<0>},
                                {"lookDown", lookDown},
                                {"onlyInTheStory", [](Instance& self) { keepOnlyIf(self, !isAlternateGameMode()); }},
                                {"outsideTheStory", [](Instance& self) { keepOnlyIf(self, isAlternateGameMode()); }},
                                {"goal", goal},
                            }};

}  // namespace
}  // namespace qp
