#include "bosses/arenas.h"
#include "bosses/deradu/deradu.h"

namespace qp {
namespace {

using Box = RivalArenas::Box;

// Her box in the Seed, with a floor under the whole of it and well beyond, for her stomp.
constexpr Real boxLeft = 63104, boxRight = 64256, boxMidX = 63680, boxGround = 4672, boxTop = 4000, boxMidY = 4352;

struct DeraduHangarSetUp : Instance {
    void create() override {
        // It holds her wherever she may go: 640 px past her box to either side, and up to where her entrance starts,
        // 960 px over her place.
        bossArena(Box{boxLeft - 640, boxTop - 960, boxRight + 640, boxGround}, kind<oDeraduP1>);
        viewOver(Box{boxLeft - 192, boxTop - 160, boxRight + 192, boxGround + 96}, 1.5, boxMidX, boxMidY);
        // Her KO sends Pyxa along a wire to the landing beyond.
        wireToLanding(boxMidX, boxMidY, DeraduHangar::landingX, boxGround);
        destroy(*this);
    }
};
REGISTER_KIND(DeraduHangarSetUp);

// Her hangar, walled in three tiles thick, and the landing to its right where the portal sets Pyxa down.
const std::string& deraduHangarTerrain() {
    static const std::string terrain = [] {
        Chambers hangar(2080, 150);
        hangar.chamber(1940, 2040, 90, 146);
        hangar.chamber(2048, 2074, 124, 146);
        hangar.put(145, 1978, 'P');
        hangar.put(136, 1990, 'd');
        hangar.put(130, 1960, 's');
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
