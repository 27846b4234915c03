#include "bosses/arenas.h"
#include "bosses/forte_rings.h"
#include "core/camera/triggers.h"
#include "gimmicks/warps/teleport.h"
#include "rivals/zizu/heat_zone.h"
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
        cover(spawn<oArena>(0, 0), 30720, 1664, 31296, 2016).type = ARENA_TYPE_BOSS;
        cover(spawn<oArena>(0, 0), 32064, 128, 33152, 768).type = ARENA_TYPE_BOSS;
        for (oArena& arena : each<oArena>()) arena.boss = kind<oZizu>;

        for (const auto& [left, top, right, bottom] : {std::array<Real, 4>{30720, 1600, 31296, 2016},
                                                       std::array<Real, 4>{32064, 96, 33152, 768}}) {
            cover(spawn<trigCameraFocus>(0, 0), left, top, right, bottom);
            spawn<oCameraFocus>((left + right) / 2, (top + bottom) / 2);
        }
        cover(spawn<oButtonWire>(0, 0), 31000, 560, 32230, 1880);
        spawn<trig_portalEnd>(32200, 736);
        spawn<oDivaPhase2Teleporter>(32960, 736);
        spawn<trig_portalBattleEnd>(33280, 736);
        spawn<oForteRingsController>(31008, 1872);
        spawn<oBossArenaDelayer>(31008, 1872);
    }
    // As her scene before the fight would.
    void roomStart() override {
        for (oZizu& zizu : each<oZizu>()) zizu.moveScript = AGN_ACT_Move;
        destroy(*this);
    }
};
REGISTER_KIND(HeatCoreSetUp);

// Two chambers: the first arena at the foot of the core, the second high above it, and a ledge beyond for the way out.
const std::string& heatCoreTerrain() {
    static const std::string terrain = [] {
        constexpr int width = 1045;
        std::vector<std::string> rows(64, std::string(width, '.'));
        const auto chamber = [&](int left, int right, int ceiling, int floor) {
            for (int column = left; column <= right; ++column) rows[ceiling][column] = rows[floor][column] = '#';
            for (int row = ceiling; row <= floor; ++row) rows[row][left] = rows[row][right] = '#';
        };
        chamber(959, 978, 50, 63);
        chamber(1001, 1036, 2, 24);
        for (int column = 1036; column < width; ++column) rows[24][column] = '#';
        rows[62][965] = 'P';
        rows[60][973] = 'z';
        rows[55][970] = 's';
        std::string drawn;
        for (const std::string& row : rows) drawn += "\n" + row;
        return drawn;
    }();
    return terrain;
}

}  // namespace

HeatCore::HeatCore(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(heatCoreTerrain(), {.room = Room::fireAct4,
                                    .placed = {{'s', kind<HeatCoreSetUp>}, {'z', kind<oZizu>}},
                                    .beforeRoom = beforeRoom,
                                    .seed = seed}) {}

}  // namespace qp
