// Act 2 of the Central District: REVOR on the bay bridge. She runs on the spot until it falls, and then on to the goal.
#include "bosses/moves.h"
#include "bosses/revor/revor.h"
#include "gimmicks/pickups/container.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"

namespace qp {
namespace {

// The pinch finds the towers by their place in this order.
void skyline(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX, speedX, offsetY, startY;
    } rows[] = {
        {"CloudsF", 0.9, -0.3, 0, 64},   {"CloudsB", 0.9, -0.15, 0, 128},
        {"Water", 0.8, -0.75, 170, 0},   {"Sky", 1, 0, 0, 0},
        {"BuildsF", 0.8, -0.65, 10, 0},  {"BuildsM", 0.85, -0.5, 10, 0},
        {"BuildsMB", 0.9, -0.33, 10, 0}, {"BuildsB", 0.95, -0.25, 10, 0},
    };
    for (const auto& row : rows) {
        setLayerAsBackground(
            sky, row.layer,
            {.scrollX = row.scrollX, .speedX = row.speedX, .scale = 2, .offsetY = row.offsetY, .startY = row.startY});
    }
}

void chase(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oRevor>;
    arena.mainMusic = mLevelBoss;
    arena.pinchMusic = mPinch;
}

// REVOR keeps to the right of the road, with the drone's post above its front. When it falls, so does the chase.
void bridge(oRevor& revor) {
    static_cast<ArenaBox&>(revor) = mapBox("bridge");
    revor.roadLayer = "Bridge";
    revor.roadSpeed = -12;
    revor.nodesInTwoRows = true;
    revor.dronePost = {416, 104};
    revor.aftermathScript = [](oRevor& self) {
        stopBridge(self);
        scatterNodes(self, toInt(self.maxHP / 3), 32, 0.5, nodesInFrontOfBoss);
    };
}

const RoomSettings settings{Room::dozoridoBoss1,
                            {
                                {"view", zoomInAtPlayer},
                                {"skyline", skyline},
                                {"start", markStart},
                                {"chase", chase},
                                {"bridge", bridge},
                                {"road", chaseRoad},
                                {"air", chaseAir},
                                {"slipstream", chaseSlipstream},
                                {"goal", leadOnFromTheAct},
                            }};

}  // namespace
}  // namespace qp
