#include "bosses/arenas.h"
#include "bosses/deradu/deradu.h"

namespace qp {
namespace {

// Her lab has a place of its own beside the construct's arena: the Seed's room gives it in her settings, and this hall
// in its set-up.
constexpr Real labLeft = 2144, labRight = 3088, labMidX = 2616, labGround = 2240, labTop = 1728, labMidY = 1952;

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
        Chambers lab(138, 76);
        lab.chamber(64, 99, 48, 70);
        lab.chamber(106, 132, 48, 70);
        lab.put(69, 68, 'P');
        lab.put(60, 86, 'd');
        lab.put(52, 78, 's');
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
