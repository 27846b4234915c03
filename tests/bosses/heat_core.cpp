#include "bosses/arenas.h"
#include "rivals/zizu/heat_zone.h"
#include "rivals/zizu/ziduziv.h"

namespace qp {
namespace {

struct HeatCoreSetUp : Instance {
    void create() override {
        // The camera takes in the whole of each box, and she does nothing off screen.
        layOut({.boss = kind<oZizu>,
                .first = {2080, 1664, 2720, 2016},
                .second = {HeatCore::secondArenaLeft, 128, 4576, 768},
                .firstView = {{2080, 1600, 2720, 2016}, 0.6},
                .secondView = {{HeatCore::secondArenaLeft, 96, 4576, 768}, 1},
                .wire = {2392, 560, 3622, 1880},
                .portalX = 3592,
                .portalY = 736,
                .teleporterX = 4352,
                .teleporterY = 704,
                .wayOutX = HeatCore::wayOutX,
                .wayOutY = 736,
                .ringsX = 2400,
                .ringsY = 1872});
    }
    // As her room's settings, and her scene before the fight, would.
    void roomStart() override {
        for (oZizu& zizu : each<oZizu>()) {
            setEnemyArenaCoords(zizu.firstBox, 2160, 2640, 2400, 2016, 1712, 1872);
            setEnemyArenaCoords(zizu.secondBox, HeatCore::secondBoxLeft, 4496, HeatCore::secondMidX, 768, 148, 512);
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
        Chambers core(158, 64);
        core.chamber(64, 85, 50, 63);
        core.chamber(106, 143, 2, 24);
        core.ledge(24, 143);
        core.put(62, 82, 'P');
        core.put(60, 76, 'z');
        core.put(55, 76, 's');
        core.put(12, 116, 'g');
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
