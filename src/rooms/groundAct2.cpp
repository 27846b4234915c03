// Act 2 of the Phospha District: VAZADEROZ in its shaft. She falls between its two walls while the rock streams past;
// once it is beaten the walls go, and she drops to the floor of the shaft and walks out.
#include "art/backgrounds/shaft.h"
#include "bosses/moves.h"
#include "bosses/vazaderoz/vazaderoz.h"
#include "bosses/vehicle.h"
#include "gimmicks/pickups/container.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/drill_shaft.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"

namespace qp {
namespace {

// Where she lands once it is beaten: a column down the middle of the shaft, from its mouth to below its floor.
constexpr Real landingX = 672, landingY = 1792, landingScaleX = 10, landingScaleY = 60;

void repaint(Sprite tunnel, Sprite rocks) {
    if (Layer* layer = findLayer("Tunnel")) layer->background = tunnel;
    if (Layer* layer = findLayer("Rocks")) layer->background = rocks;
}

void lightUp(oDrillBoss& /*self*/) { repaint(sShaftTunnelPinch, sShaftRocksPinch); }

// The walls and the draughts that held her up go, the shaft stands still, and she may drop to its floor.
void openTheShaft(oDrillBoss& self) {
    destroyAll<oDrillWall>();
    destroyAll<oDrillWallHazard>();
    destroyAll<oForceRun>();
    destroyAll<oWind>();
    for (const std::string_view name : self.tunnel) {
        if (Layer* layer = findLayer(name)) layer->speedY = 0;
    }
    repaint(sShaftTunnelAfter, sShaftRocksAfter);

    auto& landing = spawn<trig_DrillBossEnd>(landingX, landingY);
    landing.scaleX = landingScaleX;
    landing.scaleY = landingScaleY;
    scatterNodes(self, toInt(self.maxHP / 3), 32, 0.5, nodesInFrontOfBoss);
    for (oNode& node : each<oNode>()) node.grav = 1;
}

void vazaderoz(oDrillBoss& boss) {
    static_cast<ArenaBox&>(boss) = mapBox("vazaderoz");
    boss.tunnel = {"Tunnel", "Rocks"};
    boss.pinchScenery = lightUp;
    boss.aftermathScript = openTheShaft;
}

void shaft(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oDrillBoss>;
    arena.mainMusic = mLevelBoss;
    arena.pinchMusic = mPinch;
}

const RoomSettings settings{Room::groundAct2,
                            {
                                {"view", zoomInAtPlayer},
                                {"start", markStart},
                                {"shaft", shaft},
                                {"vazaderoz", vazaderoz},
                                {"wide", focusWide},
                                {"close", unfocusClose},
                                {"fall", shaftFall},
                                {"updraught", shaftUpdraught},
                                {"lid", shaftLid},
                                {"goal", leadOnFromTheAct},
                            }};

}  // namespace
}  // namespace qp
