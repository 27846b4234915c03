#include "bosses/arenas.h"
#include "rivals/zizu/heat_zone.h"
#include "rivals/zizu/ziduziv.h"

namespace qp {
namespace {

struct HeatCoreSetUp : Instance {
    void create() override {
        // The camera takes in the whole of each box, and she does nothing off screen.
        layOut({.boss = kind<oZizu>,
                .first = {30688, 1664, 31328, 2016},
                .second = {32032, 128, 33184, 768},
                .firstView = {{30688, 1600, 31328, 2016}, 0.6},
                .secondView = {{32032, 96, 33184, 768}, 1},
                .wire = {31000, 560, 32230, 1880},
                .portalX = 32200,
                .portalY = 736,
                .teleporterX = 32960,
                .teleporterY = 704,
                .wayOutX = 33400,
                .wayOutY = 736,
                .ringsX = 31008,
                .ringsY = 1872});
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
        // She keeps within 32 px of her box, so walls stand a body and more outside it, and three tiles thick.
        Chambers core(1052, 64);
        core.chamber(958, 979, 50, 63);
        core.chamber(1000, 1037, 2, 24);
        core.ledge(24, 1037);
        core.put(62, 976, 'P');
        core.put(60, 970, 'z');
        core.put(55, 970, 's');
        core.put(12, 1010, 'g');
        return core.drawn();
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
