#include "bosses/arenas.h"
#include "bosses/forte_rings.h"
#include "core/camera/triggers.h"
#include "gimmicks/warps/teleport.h"
#include "rivals/zizu/heat_zone.h"
#include "rivals/zizu/ziduziv.h"
#include "stage/arena/delayer.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

// Stretches a zone over a box given in room pixels.
template <class Area>
Area& cover(Area& area, Real left, Real top, Real right, Real bottom) {
    area.x = (left + right) / 2;
    area.y = (top + bottom) / 2;
    area.scaleX = (right - left) / 32;
    area.scaleY = (bottom - top) / 32;
    return area;
}

struct HeatCoreSetUp : Instance {
    void create() override {
        cover(spawn<oArena>(0, 0), 30688, 1664, 31328, 2016).type = ARENA_TYPE_BOSS;
        cover(spawn<oArena>(0, 0), 32032, 128, 33184, 768).type = ARENA_TYPE_BOSS;
        for (oArena& arena : each<oArena>()) arena.boss = kind<oZizu>;

        // The camera takes in the whole of each box, and she does nothing off screen.
        struct View {
            Real left, top, right, bottom, zoom;
        };
        for (const View& view : {View{30688, 1600, 31328, 2016, 0.6}, View{32032, 96, 33184, 768, 1}}) {
            cover(spawn<trigCameraFocus>(0, 0), view.left, view.top, view.right, view.bottom).cameraScale = view.zoom;
            spawn<oCameraFocus>((view.left + view.right) / 2, (view.top + view.bottom) / 2);
        }
        cover(spawn<oButtonWire>(0, 0), 31000, 560, 32230, 1880);
        spawn<trig_portalEnd>(32200, 736);
        spawn<oDivaPhase2Teleporter>(32960, 704);
        spawn<trig_portalBattleEnd>(33400, 736);
        spawn<oForteRingsController>(31008, 1872);
        spawn<oBossArenaDelayer>(31008, 1872);
    }
    // As her room's settings, and her scene before the fight, would.
    void roomStart() override {
        for (oZizu& zizu : each<oZizu>()) {
            setEnemyArenaCoords(zizu.firstBox, 30768, 31248, 31008, 2016, 1712, 1872);
            setEnemyArenaCoords(zizu.secondBox, 32112, 33104, 32608, 768, 148, 512);
            zizu.moveScript = AGN_ACT_Move;
        }
        destroy(*this);
    }
};
REGISTER_KIND(HeatCoreSetUp);

// Two chambers: the first arena at the foot of the core, the second high above it with her gun waiting in it, and a
// ledge beyond for the way out.
// Both start at the right of the first, so that Zizu meets Pyxa there and leaves room on her left.
const std::string& heatCoreTerrain() {
    static const std::string terrain = [] {
        constexpr int width = 1052;
        std::vector<std::string> rows(64, std::string(width, '.'));
        // She keeps within 32 px of her box, so walls stand a body and more outside it, and three tiles thick.
        const auto chamber = [&](int left, int right, int ceiling, int floor) {
            for (int column = left - 2; column <= right + 2; ++column)
                rows[ceiling][column] = rows[floor][column] = '#';
            for (int row = ceiling; row <= floor; ++row) {
                for (int thick = 0; thick < 3; ++thick) rows[row][left - thick] = rows[row][right + thick] = '#';
            }
        };
        chamber(958, 979, 50, 63);
        chamber(1000, 1037, 2, 24);
        for (int column = 1037; column < width; ++column) rows[24][column] = '#';
        rows[62][976] = 'P';
        rows[60][970] = 'z';
        rows[55][970] = 's';
        rows[12][1010] = 'g';
        std::string drawn;
        for (const std::string& row : rows) drawn += "\n" + row;
        return drawn;
    }();
    return terrain;
}

}  // namespace

HeatCore::HeatCore(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(heatCoreTerrain(), {.room = Room::fireAct4,
                                    .placed = {{'s', kind<HeatCoreSetUp>}, {'z', kind<oZizu>}, {'g', kind<oZiduziv>}},
                                    .beforeRoom = beforeRoom,
                                    .seed = seed}) {}

}  // namespace qp
