#include "bosses/arenas.h"
#include "bosses/deradu/deradu.h"

namespace qp {
namespace {

using Box = RivalArenas::Box;

// Her box, as large as in the Seed, with a floor under the whole of it and well beyond, for her stomp.
constexpr Real boxLeft = 3072, boxRight = 4224, boxMidX = 3648, boxGround = 4672, boxTop = 4000, boxMidY = 4352;

struct DeraduHangarSetUp : Instance {
    void create() override {
        // It holds her wherever she may go: 640 px past her box to either side, and up to where her entrance starts,
        // 960 px over her place.
        bossArena(Box{boxLeft - 640, boxTop - 960, boxRight + 640, boxGround}, kind<oDeraduP1>);
        viewOver(Box{boxLeft - 192, boxTop - 160, boxRight + 192, boxGround + 96}, 1.5, boxMidX, boxMidY);
        // Her KO sends Pyxa along a wire to the landing beyond.
        wireToLanding(boxMidX, boxMidY, DeraduHangar::landingX, boxGround);
    }
    void roomStart() override {
        for (oDeraduP1& brute : each<oDeraduP1>()) {
            setEnemyArenaCoords(brute, boxLeft, boxRight, boxMidX, boxGround, boxTop, boxMidY);
        }
        destroy(*this);
    }
};
REGISTER_KIND(DeraduHangarSetUp);

// Her hangar, walled in three tiles thick, and the landing to its right where the portal sets Pyxa down.
const std::string& deraduHangarTerrain() {
    static const std::string terrain = [] {
        Chambers hangar(204, 150);
        hangar.chamber(64, 164, 90, 146);
        hangar.chamber(172, 198, 124, 146);
        hangar.put(145, 102, 'P');
        hangar.put(136, 114, 'd');
        hangar.put(130, 84, 's');
        return hangar.drawn();
    }();
    return terrain;
}

}  // namespace

DeraduHangar::DeraduHangar(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(deraduHangarTerrain(), {.placed = {{'s', kind<DeraduHangarSetUp>}, {'d', kind<oDeraduP1>}},
                                        .beforeRoom = beforeRoom,
                                        .seed = seed}) {}

}  // namespace qp
