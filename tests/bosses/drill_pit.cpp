#include "bosses/arenas.h"
#include "bosses/forte_rings.h"
#include "core/camera/triggers.h"
#include "gimmicks/warps/teleport.h"
#include "stage/arena/delayer.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

template <class Area>
Area& cover(Area& area, Real left, Real top, Real right, Real bottom) {
    area.x = (left + right) / 2;
    area.y = (top + bottom) / 2;
    area.scaleX = (right - left) / 32;
    area.scaleY = (bottom - top) / 32;
    return area;
}

struct DrillPitSetUp : Instance {
    void create() override {
        cover(spawn<oArena>(0, 0), 60448, 7840, 61088, 8224).type = ARENA_TYPE_BOSS;
        cover(spawn<oArena>(0, 0), 61472, 5920, 62688, 6432).type = ARENA_TYPE_BOSS;
        for (oArena& arena : each<oArena>()) arena.boss = kind<oSoma>;

        // Each camera takes in the whole of its box; the second also her clones, 700 px either side of its middle.
        struct View {
            Real left, top, right, bottom, zoom;
        };
        for (const View& view : {View{60448, 7840, 61088, 8224, 0.55}, View{61472, 5920, 62688, 6432, 1.2}}) {
            cover(spawn<trigCameraFocus>(0, 0), view.left, view.top, view.right, view.bottom).cameraScale = view.zoom;
            spawn<oCameraFocus>((view.left + view.right) / 2, (view.top + view.bottom) / 2);
        }
        cover(spawn<oButtonWire>(0, 0), 60760, 6380, 61610, 8040);
        spawn<trig_portalEnd>(61600, 6400);
        spawn<oDivaPhase2Teleporter>(62400, 6432 - 64);
        spawn<trig_portalBattleEnd>(62900, 6400);
        spawn<oForteRingsController>(60768, 8080);
        spawn<oBossArenaDelayer>(60768, 8080);
    }
    // As her room's settings would.
    void roomStart() override {
        for (oSoma& soma : each<oSoma>()) {
            setEnemyArenaCoords(soma.firstBox, 60496, 61040, 60768, 8224, 7904, 8080);
            setEnemyArenaCoords(soma.secondBox, 61520, 62640, 62080, 6432, 6000, 6128);
            soma.y = 8224 - 64;
        }
        destroy(*this);
    }
};
REGISTER_KIND(DrillPitSetUp);

// Two quarry chambers with solid walls and ceilings: the first deep down, the second high up and to the right, and
// a ledge beyond for the way out. She turns only at solids, so the walls stand just outside her boxes.
const std::string& drillPitTerrain() {
    static const std::string terrain = [] {
        constexpr int width = 1990;
        std::vector<std::string> rows(260, std::string(width, '.'));
        const auto chamber = [&](int left, int right, int ceiling, int floor) {
            for (int column = left - 2; column <= right + 2; ++column)
                rows[ceiling][column] = rows[floor][column] = '#';
            for (int row = ceiling; row <= floor; ++row) {
                for (int thick = 0; thick < 3; ++thick) rows[row][left - thick] = rows[row][right + thick] = '#';
            }
        };
        chamber(1888, 1909, 244, 257);
        chamber(1920, 1959, 184, 201);
        for (int column = 1959; column < width; ++column) rows[201][column] = '#';
        rows[256][1893] = 'P';
        rows[255][1903] = 'z';
        rows[250][1898] = 's';
        std::string drawn;
        for (const std::string& row : rows) drawn += "\n" + row;
        return drawn;
    }();
    return terrain;
}

}  // namespace

DrillPit::DrillPit(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(drillPitTerrain(), {.room = Room::groundAct4,
                                    .placed = {{'s', kind<DrillPitSetUp>}, {'z', kind<oSoma>}},
                                    .beforeRoom = beforeRoom,
                                    .seed = seed}) {}

}  // namespace qp
