#include "bosses/arenas.h"
#include "rivals/soma/spike_ball.h"

namespace qp {
namespace {

struct DrillPitSetUp : Instance {
    void create() override {
        // Each camera takes in the whole of its box; the second also her clones, 700 px either side of its middle. The
        // way out leads back into the first, where her farewell plays.
        layOut({.boss = kind<oSoma>,
                .first = {60448, 7840, 61088, 8224},
                .second = {61472, 5920, 62688, 6432},
                .firstView = {{60448, 7840, 61088, 8224}, 0.55},
                .secondView = {{61472, 5920, 62688, 6432}, 1.2},
                .wire = {60760, 6380, 61610, 8040},
                .portalX = 61600,
                .portalY = 6400,
                .teleporterX = 62400,
                .teleporterY = 6432 - 64,
                .wayOutX = 60640,
                .wayOutY = 8192,
                .ringsX = 60768,
                .ringsY = 8080});
    }
    // As her room's settings would.
    void roomStart() override {
        for (oSoma& soma : each<oSoma>()) {
            setEnemyArenaCoords(soma.firstBox, 60496, 61040, 60768, 8224, 7904, 8080);
            setEnemyArenaCoords(soma.secondBox, 61520, 62640, 62080, 6432, 6000, 6128);
            soma.y = 8224 - 64;
        }
        // Genevict rests curled up on the floor in the middle of her second arena.
        for (oSomaSpikeball& ball : each<oSomaSpikeball>()) {
            ball.x = 62080;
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
        Chambers pit(1990, 260);
        pit.chamber(1888, 1909, 244, 257);
        pit.chamber(1920, 1959, 184, 201);
        pit.ledge(201, 1959);
        pit.put(256, 1893, 'P');
        pit.put(255, 1903, 'z');
        pit.put(250, 1898, 's');
        pit.put(199, 1940, 'b');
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
