#include "bosses/arenas.h"
#include "rivals/soma/spike_ball.h"

namespace qp {
namespace {

struct DrillPitSetUp : Instance {
    void create() override {
        // Each camera takes in the whole of its box; the second also her clones, 700 px either side of its middle. The
        // way out leads back into the first, where her farewell plays.
        layOut({.boss = kind<oSoma>,
                .first = {2080, 7840, 2720, 8224},
                .second = DrillPit::secondChamber,
                .firstView = {{2080, 7840, 2720, 8224}, 0.55},
                .secondView = {DrillPit::secondChamber, 1.2},
                .wire = {2392, 6380, 3242, 8040},
                .portalX = 3232,
                .portalY = 6400,
                .teleporterX = 4032,
                .teleporterY = 6432 - 64,
                .wayOutX = 2272,
                .wayOutY = 8192,
                .ringsX = 2400,
                .ringsY = 8080});
    }
    // As her room's settings would.
    void roomStart() override {
        for (oSoma& soma : each<oSoma>()) {
            setEnemyArenaCoords(soma.firstBox, 2128, 2672, 2400, 8224, 7904, 8080);
            setEnemyArenaCoords(soma.secondBox, DrillPit::secondBoxLeft, 4272, DrillPit::secondMidX, 6432, 6000, 6128);
            soma.y = 8224 - 64;
        }
        // Genevict rests curled up on the floor in the middle of her second arena.
        for (oSomaSpikeball& ball : each<oSomaSpikeball>()) {
            ball.x = DrillPit::secondMidX;
            ball.y = 6432 - 48;
        }
        destroy(*this);
    }
};
REGISTER_KIND(DrillPitSetUp);

// Two quarry chambers with solid walls and ceilings: the first deep down, the second high up and to the right, and
// a ledge beyond. She turns only at solids, so the walls stand just outside her boxes.
const std::string& drillPitTerrain() {
    static const std::string terrain = [] {
        Chambers pit(166, 260);
        pit.chamber(64, 85, 244, 257);
        pit.chamber(96, 135, 184, 201);
        pit.ledge(201, 135);
        pit.put(256, 69, 'P');
        pit.put(255, 79, 'z');
        pit.put(250, 74, 's');
        pit.put(199, 116, 'b');
        return pit.drawn();
    }();
    return terrain;
}

}  // namespace

DrillPit::DrillPit(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(drillPitTerrain(),
                {.room = Room::groundAct4,
                 .placed = {{'s', kind<DrillPitSetUp>}, {'z', kind<oSoma>}, {'b', kind<oSomaSpikeball>}},
                 .beforeRoom = beforeRoom,
                 .seed = seed}) {}

}  // namespace qp
