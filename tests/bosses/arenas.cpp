#include "bosses/arenas.h"

#include "core/camera/triggers.h"

namespace qp {
namespace {

struct SpireArena : oArena {
    void create() override {
        oArena::create();
        x = 30272;
        y = 3776;
        scaleX = 34;
        scaleY = 36;
        type = ARENA_TYPE_BOSS;
        boss = kind<oVavezirov>;
    }
    void roomStart() override { camera().followLock = spawn<oCameraFocus>(30272, 4040); }
};
REGISTER_KIND(SpireArena);

const std::string& spireTerrain() {
    static const std::string terrain = [] {
        constexpr int left = 928, right = 963, floor = 136;
        std::string rows;
        for (int row = 0; row <= floor; ++row) {
            std::string cells(right + 40, row == floor ? '#' : '.');
            cells[left] = cells[right] = '#';
            if (row == floor - 1) cells[938] = 'P';
            if (row == floor - 3) cells.replace(949, 2, "av");
            rows += "\n" + cells;
        }
        return rows;
    }();
    return terrain;
}

}  // namespace

SpireTop::SpireTop(std::uint64_t seed)
    : BossFight(spireTerrain(), {.placed = {{'a', kind<SpireArena>}, {'v', kind<oVavezirov>}}, .seed = seed}) {}

}  // namespace qp
