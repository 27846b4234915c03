#include "bosses/arenas.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"

namespace qp {
namespace {

struct FlagshipSetUp : Instance {
    void create() override {
        // The camera takes in the whole of each box, and she does nothing off screen.
        layOut({.boss = kind<oZavo>,
                .first = {2080, 4992, 2688, 5408},
                .second = {Flagship::secondArenaLeft, 3616, 4544, 4160},
                .firstView = {{2048, 5040, 2688, 5424}, 0.5},
                .secondView = {{Flagship::secondArenaLeft, 3600, 4544, 4176}, 1},
                .wire = {2358, 4100, 3548, 5260},
                .portalX = 3538,
                .portalY = 4128,
                .teleporterX = 4188,
                .teleporterY = 3968,
                .wayOutX = Flagship::wayOutX,
                .wayOutY = 4128,
                .ringsX = 2368,
                .ringsY = 5216});
        spawn<oCameraFocusCut>(2368, 5216);
    }
    // As her room's settings would.
    void roomStart() override {
        for (oZavo& zavo : each<oZavo>()) {
            setEnemyArenaCoords(zavo.firstBox, 2144, 2592, 2368, 5408, 5056, 5216);
            setEnemyArenaCoords(zavo.secondBox, Flagship::secondBoxLeft, 4432, 3968, 4240, 3728, 3968);
            zavo.facingDir = -1;
        }
        destroy(*this);
    }
};
REGISTER_KIND(FlagshipSetUp);

// As her room would set her up in the story, before her scene has played: waiting unseen at the middle of her box.
struct FlagshipStorySetUp : FlagshipSetUp {
    void roomStart() override {
        for (oZavo& zavo : each<oZavo>()) {
            if (oArena* arena = nearest<oArena>(zavo.x, zavo.y)) {
                arena->arenaPreCutscene = true;
                arena->arenaPreCutsceneScript = CUT_ND4_B1;
            }
            zavo.y = 5216;
            zavo.opacity = 0;
            zavo.actionScript = {};
            zavo.state = ENEMY_STATE_FREE;
        }
        FlagshipSetUp::roomStart();
    }
};
REGISTER_KIND(FlagshipStorySetUp);

// Two decks of her flagship: the first low at the left, with its floor at her ground line, and the second high up
// to the right, and a landing beyond it for the way out. The second deck's floor lies 80 px above her box's ground,
// over the lower wall of her ultimate's cage, which would otherwise lie across it.
const std::string& flagshipTerrain() {
    static const std::string terrain = [] {
        Chambers ship(179, 175);
        ship.chamber(64, 84, 155, 169);
        ship.chamber(105, 142, 112, 130);
        ship.ledge(130, 142);
        ship.put(168, 68, 'P');
        ship.put(165, 77, 'z');
        ship.put(160, 74, 's');
        return ship.drawn();
    }();
    return terrain;
}

}  // namespace

Flagship::Flagship(std::uint64_t seed, const std::function<void()>& beforeRoom, Entrance entrance)
    : BossFight(flagshipTerrain(),
                {.room = Room::windAct4,
                 .placed = {{'s', entrance == Entrance::scene ? kind<FlagshipStorySetUp> : kind<FlagshipSetUp>},
                            {'z', kind<oZavo>}},
                 .beforeRoom = beforeRoom,
                 .seed = seed}) {
    // She floats: the blow comes from the right of her box at her middle height, at Pyxa on the floor.
    standForBlow_ = [](class_enemy& zavo, oPlayer& pyxa, Real gap) {
        zavo.x = zavo.arenaRight;
        zavo.y = zavo.arenaMidY;
        zavo.facingDir = -1;
        pyxa.x += zavo.box().left - gap - pyxa.box().right;
        pyxa.face(1);
    };
}

}  // namespace qp
