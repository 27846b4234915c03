#include "bosses/arenas.h"
#include "bosses/deradu/deradu.h"

namespace qp {
namespace {

// Her lab has a place of its own beside the construct's arena: the Seed's room gives it in her settings.
constexpr Real labLeft = 58528, labRight = 59472, labMidX = 59000, labGround = 2240, labTop = 1728, labMidY = 1952;

struct DeraduLabSetUp : Instance {
    void create() override {
        using Box = RivalArenas::Box;
        bossArena(Box{labLeft - 64, labTop - 96, labRight + 64, labGround}, kind<oDeraduP0>);
        viewOver(Box{labLeft - 192, labTop - 128, labRight + 192, labGround + 96}, 1, labMidX, labMidY);
        // Her dive carries Pyxa along a wire to the landing beyond.
        wireToLanding(labMidX, labMidY, DeraduLab::landingX, labGround);
    }
    void roomStart() override {
        for (oDeraduP0& deradu : each<oDeraduP0>()) {
            setEnemyArenaCoords(deradu, labLeft, labRight, labMidX, labGround, labTop, labMidY);
        }
        destroy(*this);
    }
};
REGISTER_KIND(DeraduLabSetUp);

// The lab walled in three tiles thick, and a landing to its right where the portal sets Pyxa down.
const std::string& deraduLabTerrain() {
    static const std::string terrain = [] {
        Chambers lab(1900, 76);
        lab.chamber(1826, 1861, 48, 70);
        lab.chamber(1868, 1894, 48, 70);
        lab.put(69, 1830, 'P');
        lab.put(60, 1848, 'd');
        lab.put(52, 1840, 's');
        return lab.drawn();
    }();
    return terrain;
}

}  // namespace

DeraduLab::DeraduLab(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(
          deraduLabTerrain(),
          {.placed = {{'s', kind<DeraduLabSetUp>}, {'d', kind<oDeraduP0>}}, .beforeRoom = beforeRoom, .seed = seed}) {
    // Her charges go by her box, not by where she floats: Pyxa stands that far in from its left.
    standForBlow_ = [](class_enemy& deradu, oPlayer& pyxa, Real gap) {
        pyxa.x = deradu.arenaLeft + gap;
        pyxa.face(1);
    };
}

}  // namespace qp
