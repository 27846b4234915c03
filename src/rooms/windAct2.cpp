// Act 2 of the Nitra District: ZADERODE in the open sky. She flies in on the jet, and the clouds race past one screen
// of sky while it hops about the right of it; once it is beaten the sky lets her go on to the lookout deck.
#include "art/backgrounds/open_sky.h"
#include "bosses/boss.h"
#include "bosses/moves.h"
#include "bosses/vehicle.h"
#include "bosses/zaderode/zaderode.h"
#include "core/camera/triggers.h"
#include "gimmicks/pickups/container.h"
#include "gimmicks/pickups/node.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"

namespace qp {
namespace {

constexpr Real pinchSpeedUp = 1.25;
constexpr int cloudRows = 6;

// The six banks of cloud come first, and the storm speeds them up by their place in this order.
void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real speedX;
    } rows[] = {
        {"CloudsFT", -12}, {"CloudsMT", -10}, {"CloudsBT", -8}, {"CloudsFB", -12},
        {"CloudsMB", -10}, {"CloudsBB", -8},  {"Sky", 0},
    };
    for (const auto& row : rows) {
        setLayerAsBackground(sky, row.layer, {.scrollX = 1, .scrollY = 1, .speedX = row.speedX, .scale = 2});
    }
}

void repaint(std::string_view name, Sprite picture) {
    if (Layer* layer = findLayer(name)) layer->background = picture;
}

// The storm closes in: the sky and the near banks darken, the far ones are swallowed, and the rest race faster.
void storm(oCloudBoss& /*self*/) {
    repaint("CloudsFT", sOpenSkyCloudsFTStorm);
    repaint("CloudsFB", sOpenSkyCloudsFBStorm);
    repaint("Sky", sOpenSkyStorm);
    for (const std::string_view name : {"CloudsMT", "CloudsMB", "CloudsBB"}) showLayer(name, false);
    for (oBGController& sky : each<oBGController>()) {
        for (std::size_t i = 0; i < sky.bgLayers.size() && i < cloudRows; ++i) {
            sky.bgLayers[i].parallax.speedX *= pinchSpeedUp;
        }
    }
}

// The camera lets her go on to the right, at the height of the sky, and the machine's nodes rain down after her.
void clearTheSky(oCloudBoss& self) {
    constexpr Real reach = 100;
    destroyAll<trigCameraFocus>();
    auto& onward = spawn<trigCameraFocusH>(self.x, self.y, layerDepth("Triggers"));
    onward.scaleX = onward.scaleY = reach;
    scatterNodes(self, toInt(self.maxHP / 3), 32, 0.5, nodesInFrontOfBoss);
    for (oNode& node : each<oNode>()) node.grav = 1;
}

void zaderode(oCloudBoss& boss) {
    static_cast<ArenaBox&>(boss) = boxOf(*placed("sky"));
    boss.pinchScenery = storm;
    boss.aftermathScript = clearTheSky;
}

void sky(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oCloudBoss>;
    arena.mainMusic = mLevelBoss;
    arena.pinchMusic = mPinch;
}

const RoomSettings settings{Room::windAct2,
                            {
                                {"view", playZoomAtPlayer},
                                {"backdrop", backdrop},
                                {"start", markStart},
                                {"sky", sky},
                                {"zaderode", zaderode},
                                {"close", focusClose},
                                {"goal", leadOnFromTheAct},
                            }};

}  // namespace
}  // namespace qp
