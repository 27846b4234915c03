#include "art/backgrounds/bridge.h"
#include "bosses/arenas.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "gimmicks/zones/wind.h"
#include "rivals/diva.h"
#include "rooms/treadmill.h"
#include "stage/arena/walls.h"

namespace qp {
namespace {

// As his room's map lays the duel out: the arena over his box, its walls, the treadmill, the scene's markers and the
// escape wave, which lies switched off along the bridge behind Pyxa's start.
struct ZevuvDuelSetUp : Instance {
    void create() override {
        using Box = RivalArenas::Box;
        // The arena reaches well past his box, so that a blow that throws him out of it does not end the fight.
        constexpr Real top = 0, farLeft = ZevuvDuel::left - 640, farRight = ZevuvDuel::right + 640;
        constexpr Real arenaBottom = ZevuvDuel::floor;
        auto& arena = cover(spawn<oArena>(0, 0), Box{farLeft, top, farRight, arenaBottom});
        arena.type = ARENA_TYPE_LEVEL_BOSS;
        arena.boss = kind<oZevuv>;
        for (const Box& side : {Box{ZevuvDuel::left - 32, top, ZevuvDuel::left, ZevuvDuel::floor},
                                Box{ZevuvDuel::right, top, ZevuvDuel::right + 32, ZevuvDuel::floor}}) {
            cover(spawn<oArenaWall>(0, 0), side);
        }
        makeTreadmillHoldingMoves(cover(spawn<oWind>(0, 0), Box{ZevuvDuel::left, 288, ZevuvDuel::right, 480}));
        cover(spawn<trigCameraFocus>(0, 0), Box{ZevuvDuel::left, 208, ZevuvDuel::right, 480}).cameraScale = 0.5;
        spawn<oCameraFocus>(ZevuvDuel::left + 320, 300);
        spawn<oCameraFocusCut>(ZevuvDuel::right - 64, 300);
        spawn<oDivaPhase2Teleporter>(ZevuvDuel::right - 64, 304);
        auto& wave = spawn<oLunarWave>(ZevuvDuel::left - 256, 416);
        wave.expSpeed = 19.5;
        wave.dist = true;

        auto& backdrop = spawn<oBGController>(0, 0);
        setLayerAsBackground(backdrop, "Wall", {.scrollX = 0.9, .speedX = -4});
    }
    // The bridge lies further along than his own room's, so his box is given as a room's settings would give it.
    void roomStart() override {
        for (oZevuv& zevuv : each<oZevuv>()) {
            setEnemyArenaCoords(zevuv, ZevuvDuel::left, ZevuvDuel::right, ZevuvDuel::left + 320, 440, 208, 304);
        }
        destroy(*this);
    }
};
REGISTER_KIND(ZevuvDuelSetUp);

// The bridge's deck at 480 under a roof at 96, solid to the left of his box and long enough for the run that his wave
// forces.
const std::string& duelTerrain() {
    static const std::string terrain = [] {
        std::string rows;
        for (int row = 0; row <= 17; ++row) {
            std::string cells(220, row >= 15 || row < 3 ? '#' : '.');
            std::fill_n(cells.begin(), 10, '#');
            if (row == 14) cells[14] = 'P';
            if (row == 9) cells[25] = 'z';
            if (row == 9) cells[11] = 's';
            rows += "\n" + cells;
        }
        return rows;
    }();
    return terrain;
}

std::vector<Layer> duelLayers() {
    return {{.name = "Water", .depth = 1200, .background = sBridgeSky, .repeatX = true},
            {.name = "Wall", .depth = 1100, .background = sBridgeTowersMid, .repeatX = true},
            {.name = "Bridge", .depth = 500, .background = sBridgeRoad, .repeatX = true, .y = 440},
            {.name = "Triggers", .depth = 200, .visible = false}};
}

}  // namespace

ZevuvDuel::ZevuvDuel(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(duelTerrain(), {.placed = {{'s', kind<ZevuvDuelSetUp>}, {'z', kind<oZevuv>}},
                                .layers = duelLayers(),
                                .beforeRoom = beforeRoom,
                                .seed = seed}) {}

}  // namespace qp
