// Inside the Origin Seed: long runs through its chambers, each ending at one of the five machines that Pyxa has beaten
// before. Each is fought again in a short arena at part strength, in its pinch from the start, and its arena's portal
// carries her on to the next run; the last run leads to the heart of the seed.
#include "bosses/arena_portals.h"
#include "bosses/bastion/bastion.h"
#include "bosses/dedezuzar/dedezuzar.h"
#include "bosses/revor/revor.h"
#include "bosses/vazaderoz/vazaderoz.h"
#include "bosses/vehicle.h"
#include "bosses/zaderode/zaderode.h"
#include "core/backdrop/parallax.h"
#include "core/globals.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/dash_zone.h"
#include "gimmicks/zones/wind.h"
#include "progress/records.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"

namespace qp {
namespace {

void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX, scrollY = 1, speedX = 0, speedY = 0;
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
        {"arenaDedezuzar", 1},
        {"arenaVazaderoz", 1, 1, 0, -20},
        {"arenaBastion", 1},
        {"arenaZaderode", 1},
        {"arenaRevor", 1},
    };
    for (const auto& row : rows) {
        setLayerAsBackground(
            sky, row.layer,
            {.scrollX = row.scrollX, .scrollY = row.scrollY, .speedX = row.speedX, .speedY = row.speedY});
    }
}

// Each machine comes back at part strength, `further` on top of the seed's own share, and shows its bar at once.
void weaken(class_enemy& boss, Real further = 1) {
    boss.maxHP = floor(originSeedHPCoeff * further * boss.maxHP);
    boss.HP = boss.maxHP;
    boss.bossBarHold = false;
}

void revor(oRevor& boss) {
    setEnemyArenaCoords(boss, 13456, 14064, 13776, 10416, 10192, 10256);
    weaken(boss);
    boss.phase = BOSS_PHASE_PINCH;
    boss.roadLayer = "ognRevor";
    boss.roadSpeed = -14;
    boss.openingScript = showGauntletScenery;
    boss.aftermathScript = hideUnfoughtRoad;
}

void vazaderoz(oDrillBoss& boss) {
    setEnemyArenaCoords(boss, 32384, 32896, 32656, 4320, 3584, 3952);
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
    setEnemyArenaCoords(boss, 47376, 48576, 47968, 5728, 5072, 5392);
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
    setEnemyArenaCoords(boss, 74880, 75520, 75200, 3592, 3232, 3412);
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
    setEnemyArenaCoords(boss, 99920, 101072, 100496, 4832, 4336, 4584);
    boss.rail1Y = 4576;
    boss.rail2Y = 4736;
    boss.rail3Y = 4896;
    boss.railX = 100896;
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

void road(oWind& wind) {
    makeTreadmill(wind);
    wind.forceDir = 1;
}

void air(oWind& wind) {
    road(wind);
    wind.absVelX *= 0.75;
}

void slipstream(oWind& wind) {
    wind.strengthX = -2 * player().walkSpeed;
    wind.forceDir = 1;
}

void fall(oForceRun& zone) {
    zone.strengthX = 0;
    zone.strengthY = -12;
    zone.freefall = true;
}

void updraught(oWind& wind) {
    wind.strengthX = 0;
    wind.strengthY = -20;
}

void lid(oWind& wind) {
    wind.strengthX = 0;
    wind.strengthY = 10;
}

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

void rail(class_rail& bar) {
    bar.visible = false;
    bar.dropRail = true;
}

void jelly(oDashzone& zone) { zone.textureScroll = true; }

// On a fresh attempt she comes in with some speed stored.
void pyxa(oPlayer& self) {
    if (game().checkpointX > 0) return;
    self.momentumFrames = 5;
    self.storedMomentum = 12;
}

void goal(oGoal& exit) { exit.target = stageCleared(Room::deraduBoss) ? Room::originH : Room::originSeedSceneF; }

const RoomSettings settings{Room::originSeed,
                            {
                                {"view", playZoomAtPlayer},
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
                                {"road", road},
                                {"air", air},
                                {"slipstream", slipstream},
                                {"fall", fall},
                                {"updraught", updraught},
                                {"lid", lid},
                                {"stream", makeTreadmillHoldingMoves},
                                {"jelly", jelly},
                                {"close", focusClose},
                                {"wide", focusWide},
                                {"shelter", keepsHerFacingIt<shelter>},
                                {"headwind", keepsHerFacingIt<headwind>},
                                {"gale", keepsHerFacingIt<gale>},
                                {"rail", rail},
                                {"goal", goal},
                            }};

}  // namespace
}  // namespace qp
