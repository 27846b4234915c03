#include "bosses/arenas.h"
#include "bosses/deradu/fused.h"

namespace qp {
namespace {

using Box = RivalArenas::Box;

// Her box in the Seed, with a floor under the whole of it and 640 px beyond, where the brute's dash ends.
constexpr Real boxLeft = 1312, boxRight = 2528, boxMidX = 1920, boxGround = 576, boxMidY = 352;

struct DeraduHallSetUp : Instance {
    void create() override {
        // Her arena holds her wherever she goes: also where her entrance dashes out of view far to the left, and
        // high over her place, where her brute form comes down from.
        oArena& arena = bossArena(Box{-1280, -1024, 3328, boxGround}, kind<oDeraduP2>, ARENA_TYPE_LEVEL_BOSS);
        arena.bossStartPhase = BOSS_PHASE_PINCH;
        arena.introDelay = 60;
        viewOver(Box{boxLeft - 192, 0, boxRight + 192, boxGround + 96}, 1.25, boxMidX, boxMidY);
        // Her KO sets Pyxa down here, where the last form's arena would be.
        spawn<trig_deraduPortal>(DeraduHall::portalX, boxGround - 32);
        destroy(*this);
    }
};
REGISTER_KIND(DeraduHallSetUp);

// Her hall, walled in three tiles thick, open to the top of the room, and the landing to its right.
const std::string& deraduHallTerrain() {
    static const std::string terrain = [] {
        Chambers hall(140, 22);
        hall.chamber(18, 100, 0, 18);
        hall.chamber(106, 134, 0, 18);
        for (int column = 15; column <= 137; ++column) hall.put(0, column, '.');
        hall.put(17, 48, 'P');
        hall.put(17, 72, 'd');
        hall.put(10, 60, 's');
        return hall.drawn();
    }();
    return terrain;
}

}  // namespace

DeraduHall::DeraduHall(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(
          deraduHallTerrain(),
          {.placed = {{'s', kind<DeraduHallSetUp>}, {'d', kind<oDeraduP2>}}, .beforeRoom = beforeRoom, .seed = seed}) {}

void DeraduHall::standAs(Fight& fight, int form) {
    auto& deradu = *as<oDeraduP2>(&fight.foe());
    fight.runUntil(
        [&] {
            if (deradu.state == ENEMY_STATE_FREE && deradu.config != form) deradu.transformCD = 0;
            return deradu.config == form && deradu.state == ENEMY_STATE_FREE;
        },
        300);
    deradu.transformCD = deradu.maxTransformCD;
}

}  // namespace qp
