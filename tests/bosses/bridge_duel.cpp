/*
 * Builds the room for a duel on a bridge in code. A text map gives the ground and the places of
 * the player, rival and goal, and a setup object placed by the same map adds the arena, walls,
 * wind and camera. That object works in two steps: create makes the surroundings, then roomStart
 * adjusts the rival and removes the object. The constructor ties the map's letters to kinds and
 * passes on the layers, seed and hook.
 */
#include "art/backgrounds/bridge.h"
#include "art/rivals/rudez/rudez.h"
#include "bosses/arenas.h"
#include "bosses/vehicle.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "dialogue/cutscene.h"
#include "gimmicks/zones/wind.h"
#include "rooms/treadmill.h"
#include "stage/arena/walls.h"
#include "stage/goal.h"

namespace qp {
namespace {

constexpr Real farLeft = -992, farRight = 1184, arenaTop = 0, arenaBottom = 704;

// Her room's looks stand in for the backdrops: a calm set, a pinch set, and the boost's.
const oRudez::Scenery standInScenery{
    .water = {sBridgeSky, sBridgeSkyPinch, sBridgeCloudsPinch},
    .bridge = {sBridgeRoad, sBridgeTowersNearPinch, sBridgeTowersFarPinch},
    .wall = {sBridgeTowersMid, sBridgeTowersMidPinch, sBridgeCloudsFarPinch},
};

// As her room's map and settings would lay the bridge out.
struct BridgeDuelSetUp : Instance {
    void create() override {
        using Box = RivalArenas::Box;
        auto& arena = cover(spawn<oArena>(0, 0), Box{farLeft, arenaTop, farRight, arenaBottom});
        arena.type = ARENA_TYPE_LEVEL_BOSS;
        arena.boss = kind<oRudez>;
        arena.introCustomOverlayCol = Color{220, 0, 255};
        // The talk before the fight ends in her transformation.
        arena.arenaPreCutscene = true;
        // Captures nothing, so it can outlive this setup object, which destroys itself in
        // roomStart.
        arena.arenaPreCutsceneScript = [](oArena& self) {
            cutscene().cutsceneActive = false;
            const oRudez* standing = first<oRudez>();
            // Returning here leaves arenaPreCutscene set, so the wait goes on. With no rival at
            // all, the code falls through and the wait ends without an attack.
            if (standing && standing->state != ENEMY_STATE_FREE) return;  // until she has run in
            for (oRudez& rudez : each<oRudez>()) {
                rudez.elapsedATKFrames = 0;
                startAttack(rudez, NYA_Intro2);
                // Called directly as well, so the attack's first step runs in this same call, with
                // the count at 0.
                NYA_Intro2(rudez);
            }
            self.arenaPreCutscene = false;
        };
        // Each wall is 32 px thick and lies outside the fighting space, so the inner faces stand
        // exactly at left and right.
        for (const Box& side : {Box{BridgeDuel::left - 32, 0, BridgeDuel::left, BridgeDuel::floor},
                                Box{BridgeDuel::right, 0, BridgeDuel::right + 32, BridgeDuel::floor}}) {
            cover(spawn<oArenaWall>(0, 0), side);
        }
        makeTreadmillHoldingMoves(cover(spawn<oWind>(0, 0), Box{BridgeDuel::left, 320, BridgeDuel::right, 640}));
        // Read once, at creation: a later change of walkSpeed does not alter this wind.
        cover(spawn<oWind>(0, 0), Box{BridgeDuel::right - 32, 320, BridgeDuel::right, 640}).strengthX =
            -2 * player().walkSpeed;
        cover(spawn<trigCameraFocus>(0, 0), Box{BridgeDuel::left, 320, BridgeDuel::right, 640}).cameraScale = 0.5;
        spawn<oCameraFocus>(320, 480);
        markStart(spawn<Zone>(player().x, player().y));

        auto& backdrop = spawn<oBGController>(0, 0);
        // The name must match the "Wall" entry in bridgeLayers.
        setLayerAsBackground(backdrop, "Wall", {.scrollX = 0.9, .speedX = -4});
    }
    // She stands on the floor of her box, where her room places her.
    void roomStart() override {
        for (oRudez& rudez : each<oRudez>()) {
            rudez.y = rudez.yStart = BridgeDuel::floor - 30;
            rudez.scenery = standInScenery;
            showBaseScenery(rudez);
        }
        destroy(*this);
    }
};
REGISTER_KIND(BridgeDuelSetUp);

// The bridge's deck at 640 and its roof at 384, which her spin runs along.
const std::string& bridgeTerrain() {
    static const std::string terrain = [] {
        std::string rows;
        for (int row = 0; row <= 22; ++row) {
            std::string cells(50, row >= 20 || row < 12 ? '#' : '.');
            if (row == 19) cells[4] = 'P';
            // Only her column matters, since roomStart overwrites her height.
            if (row == 17) cells[15] = 'r';
            if (row == 17) cells[1] = 's';
            // At 32 px a cell, column 44 begins at x 1408, beyond farRight at 1184, so the goal
            // lies outside the arena.
            if (row == 19) cells[44] = 'g';
            rows += "\n" + cells;
        }
        return rows;
    }();
    return terrain;
}

std::vector<Layer> bridgeLayers() {
    return {{.name = "Water", .depth = 1200, .background = sBridgeSky, .repeatX = true},
            {.name = "Wall", .depth = 1100, .background = sBridgeTowersMid, .repeatX = true},
            {.name = "Bridge", .depth = 500, .background = sBridgeRoad, .repeatX = true, .y = 600},
            {.name = "Triggers", .depth = 200, .visible = false}};
}

}  // namespace

BridgeDuel::BridgeDuel(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(bridgeTerrain(), {.placed = {{'s', kind<BridgeDuelSetUp>}, {'r', kind<oRudez>}, {'g', kind<oGoal>}},
                                  .layers = bridgeLayers(),
                                  .beforeRoom = beforeRoom,
                                  .seed = seed}) {}

}  // namespace qp
