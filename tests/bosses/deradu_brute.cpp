#include "bosses/arenas.h"
#include "bosses/deradu/deradu.h"
#include "core/camera/triggers.h"
#include "gimmicks/warps/teleport.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

using Box = RivalArenas::Box;

// Her box in the Seed, with a floor under the whole of it and well beyond, for her stomp.
constexpr Real boxLeft = 63104, boxRight = 64256, boxMidX = 63680, boxGround = 4672, boxTop = 4000, boxMidY = 4352;

struct DeraduHangarSetUp : Instance {
    void create() override {
        // It holds her wherever she may go: 640 px past her box to either side, and up to where her entrance starts,
        // 960 px over her place.
        constexpr Box box{boxLeft - 640, boxTop - 960, boxRight + 640, boxGround};
        oArena& arena = cover(spawn<oArena>(0, 0), box);
        arena.type = ARENA_TYPE_BOSS;
        arena.boss = kind<oDeraduP1>;
        cover(spawn<trigCameraFocus>(0, 0), Box{boxLeft - 192, boxTop - 160, boxRight + 192, boxGround + 96})
            .cameraScale = 1.5;
        spawn<oCameraFocus>(boxMidX, boxMidY);
        // Her KO sends Pyxa along this wire to the landing beyond.
        cover(spawn<oButtonWire>(0, 0), Box{boxMidX - 16, boxMidY - 16, DeraduHangar::landingX + 16, boxGround});
        spawn<trig_portalEnd>(DeraduHangar::landingX, boxGround - 32);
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
