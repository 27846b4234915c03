// Act 2 of the Tritium District: DEDEZUZAR over the open sea. She runs on the spot over the swell while the sea wall
// races past; once it is beaten the sea stands still, the quay shows, and she walks on to the goal.
#include "art/backgrounds/tritium_sea.h"
#include "bosses/dedezuzar/dedezuzar.h"
#include "bosses/moves.h"
#include "core/backdrop/parallax.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/pickups/container.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/zones/dash_zone.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "stage/hazards/spikes.h"

namespace qp {
namespace {

void backdrop(oBGController& sky) {
    constexpr Real swellTop = 656;
    const struct {
        std::string_view layer;
        Real scrollX, speedX, offsetY = 0;
    } rows[] = {{"Wall", 0.5, -80}, {"Wall2", 1, 0}, {"Builds", 1, -4}, {"Ground", 1, -37, swellTop}, {"Water", 1, 0}};
    for (const auto& row : rows) {
        setLayerAsBackground(sky, row.layer,
                             {.scrollX = row.scrollX, .speedX = row.speedX, .scale = 2, .offsetY = row.offsetY});
    }
}

void repaint(std::initializer_list<std::pair<std::string_view, Sprite>> looks) {
    for (const auto& [name, picture] : looks) {
        if (Layer* layer = findLayer(name)) layer->background = picture;
    }
}

void redMoon(oWaterBoss& /*self*/) {
    repaint({{"Water", sSeaWaterPinch}, {"Wall2", sSeaSkyPinch}, {"Wall", sSeaWallPinch}, {"Builds", sSeaBuildsPinch}});
}

// The sea stands still, and the nodes drifting over it fall to the quay, which shows; its nodes burst out over it.
void calmSea(oWaterBoss& self) {
    destroyAll<oSpikeStrip>();
    destroyAll<oWind>();
    destroyAll<oDashzone>();
    destroyAll<oDashzoneRedirect>();
    bgForceStopScroll(true);
    showLayer("mainTiles");
    showLayer("Ground", false);
    repaint({{"Water", sSeaWaterCalm}, {"Wall2", sSeaSkyCalm}, {"Wall", sSeaWallCalm}, {"Builds", sSeaBuildsCalm}});
    for (oNode& node : each<oNode>()) {
        node.addlX = 0;
        node.grav = 1;
    }
    scatterNodes(self, toInt(self.maxHP / 3), 32, 0.5, nodesInFrontOfBoss);
}

void dedezuzar(oWaterBoss& boss) {
    static_cast<ArenaBox&>(boss) = mapBox("dedezuzar");
    boss.topY = boss.arenaTopY + oWaterBoss::upperLaneBelowTop;
    boss.botY = boss.y - oWaterBoss::lowerLaneBelowPlaced;
    boss.pinchScenery = redMoon;
    boss.aftermathScript = calmSea;
}

void sea(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oWaterBoss>;
    arena.mainMusic = mLevelBoss;
    arena.pinchMusic = mPinch;
}

void jelly(oDashzone& zone) { zone.textureScroll = true; }

const RoomSettings settings{Room::waterAct2,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", backdrop},
                                {"start", markStart},
                                {"sea", sea},
                                {"dedezuzar", dedezuzar},
                                {"wide", focusWide},
                                {"close", unfocusClose},
                                {"treadmill", makeTreadmillHoldingMoves},
                                {"jelly", jelly},
                                {"ring", offers<oBoostRing>},
                                {"goal", leadOnFromTheAct},
                            }};

}  // namespace
}  // namespace qp
