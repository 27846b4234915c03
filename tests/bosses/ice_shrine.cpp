#include "bosses/arenas.h"
#include "gimmicks/zones/dash_zone.h"
#include "stage/checkpoint.h"

namespace qp {
namespace {

struct IceShrineSetUp : Instance {
    void create() override {
        // Each camera takes in the whole of its box: the second also the blades that hang from its top. The dash zone
        // stands against the second ceiling, where nobody can stand on it.
        layOut({.boss = kind<oDaruv>,
                .first = {6368, 7392, 7072, 7904},
                .second = {7744, 7840, 8832, 8480},
                .firstView = {{6368, 7460, 7072, 7960}, 0.66},
                .secondView = {{7744, 7840, 8832, 8496}, 1},
                .wire = {6700, 7660, 7920, 8460},
                .portalX = 7900,
                .portalY = 8440,
                .teleporterX = 8600,
                .teleporterY = 8416,
                .wayOutX = 8980,
                .wayOutY = 8440,
                .ringsX = 6720,
                .ringsY = 7728});
        spawn<oCheckpoint>(7900, 8448);
        oDashzone& zone = spawn<oDashzone>(7830, 7888);
        zone.scaleX = zone.scaleY = 3;
    }
    // As her room's settings would.
    void roomStart() override {
        for (oDaruv& daruv : each<oDaruv>()) {
            setEnemyArenaCoords(daruv.firstBox, 6416, 7024, 6720, IceShrine::firstGround, 7536, 7728);
            setEnemyArenaCoords(daruv.secondBox, IceShrine::secondLeft, 8784, 8320, IceShrine::secondGround,
                                IceShrine::secondTop, 8240);
        }
        destroy(*this);
    }
};
REGISTER_KIND(IceShrineSetUp);

// Two halls of ice: the first low down, the second to the right and lower still, with a ledge beyond it for the way
// out. Her walls stand half a body and more outside her boxes. The second floor lies 16 px under its box's ground,
// where the tiles allow.
const std::string& iceShrineTerrain() {
    static const std::string terrain = [] {
        Chambers shrine(290, 268);
        shrine.chamber(198, 221, 230, 247);
        shrine.chamber(241, 276, 244, 265);
        shrine.ledge(265, 279);
        shrine.put(246, 203, 'P');
        shrine.put(244, 214, 'z');
        shrine.put(240, 208, 's');
        return shrine.drawn();
    }();
    return terrain;
}

}  // namespace

IceShrine::IceShrine(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(iceShrineTerrain(), {.room = Room::waterAct4,
                                     .placed = {{'s', kind<IceShrineSetUp>}, {'z', kind<oDaruv>}},
                                     .beforeRoom = beforeRoom,
                                     .seed = seed}) {}

}  // namespace qp
