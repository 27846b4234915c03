#include "bosses/arenas.h"
#include "bosses/deradu/wall.h"

namespace qp {
namespace {

struct DeraduWallsSetUp : Instance {
    void create() override {
        using Box = RivalArenas::Box;
        using W = DeraduWalls;
        // It dashes as far as 640 px past its box, and its slabs go as far below its floor line: an arena that it left
        // would count as won.
        bossArena(Box{W::left - 640, W::top - 640, W::right + 640, W::ground + 640}, kind<oDeraduPhase1>);
        viewOver(Box{W::left - 32, W::top - 32, W::right + 32, W::ground + 32}, 1, W::midX, W::midY);
        // Its KO carries Pyxa along a wire to the landing beyond.
        wireToLanding(W::midX, W::midY, W::landingX, W::ground);
    }
    void roomStart() override {
        for (oDeraduPhase1& construct : each<oDeraduPhase1>()) {
            using W = DeraduWalls;
            setEnemyArenaCoords(construct, W::left, W::right, W::midX, W::ground, W::top, W::midY);
        }
        destroy(*this);
    }
};
REGISTER_KIND(DeraduWallsSetUp);

// The construct's arena, whose floor of tiles lies well below its slabs, wherever they go, and a landing beyond.
const std::string& deraduWallsTerrain() {
    static const std::string terrain = [] {
        Chambers hall(198, 96);
        hall.chamber(98, 140, 44, 92);
        hall.chamber(150, 180, 44, 70);
        hall.put(69, 104, 'P');
        hall.put(62, 130, 'c');
        hall.put(50, 108, 's');
        return hall.drawn();
    }();
    return terrain;
}

}  // namespace

DeraduWalls::DeraduWalls(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(deraduWallsTerrain(), {.placed = {{'s', kind<DeraduWallsSetUp>}, {'c', kind<oDeraduPhase1>}},
                                       .beforeRoom = beforeRoom,
                                       .seed = seed}) {
    standForBlow_ = [](class_enemy&, oPlayer& pyxa, Real gap) {
        pyxa.x = left + gap;
        pyxa.face(1);
    };
}

}  // namespace qp
