#include "bosses/arenas.h"
#include "core/camera/triggers.h"
#include "gimmicks/warps/teleport.h"
#include "stage/wiring/wire.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

using Box = RivalArenas::Box;

FinalSky::Phase phaseLaidOut = FinalSky::Phase::one;

// The arenas reach well past the boxes: his charge takes him 480 px behind his post, from where a parry throws him back
// further still, and the rivals are thrown about.
constexpr Box firstArena{14000, 2300, 16700, 3500}, secondArena{15200, 3600, 16900, 4500};
constexpr Box firstView{14368, 2560, 15456, 3200}, secondView{15456, 3760, 16544, 4192};

// Whatever comes after the arena: as the next phase's entrance would, it sets the level timer going again.
struct NextPhaseStandIn : Zone {
    void step() override {
        if (!touching<oPlayer>(*this)) return;
        freezeLevelTimer(false);
        destroy(*this);
    }
};
REGISTER_KIND(NextPhaseStandIn);

oArena& arenaFor(const Box& box, Kind boss) {
    oArena& arena = cover(spawn<oArena>(0, 0), box);
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = boss;
    return arena;
}

// The camera over the box, and the wire from its focus to where the portal sets her down.
void wayOn(const Box& view, Real landingX, Real landingY) {
    cover(spawn<trigCameraFocus>(0, 0), view).cameraScale = 1;
    const Real focusX = (view.left + view.right) / 2, focusY = (view.top + view.bottom) / 2;
    spawn<oCameraFocus>(focusX, focusY);
    cover(spawn<oButtonWire>(0, 0), Box{min(focusX, landingX) - 16, min(focusY, landingY) - 16,
                                        max(focusX, landingX) + 16, max(focusY, landingY) + 16});
    spawn<trig_portalEnd>(landingX, landingY);
    cover(spawn<NextPhaseStandIn>(0, 0), Box{landingX - 64, landingY - 64, landingX + 64, landingY + 64});
}

struct FinalSkySetUp : Instance {
    void create() override {
        if (phaseLaidOut == FinalSky::Phase::one) {
            arenaFor(firstArena, kind<oZevuvFinalP1>);
            wayOn(firstView, 15000, 3900);
        } else {
            // As in his room, where the card came before the sky, his entrance stands in for one.
            arenaFor(secondArena, kind<oZevuvFinalP12>).ignoreIntro = true;
            wayOn(secondView, 16400, 3000);
        }
    }
    void roomStart() override {
        for (oZevuvFinalP1& zevuv : each<oZevuvFinalP1>()) {
            setEnemyArenaCoords(zevuv, firstView.left, firstView.right, 14912, firstView.bottom, firstView.top, 2880);
        }
        destroy(*this);
    }
};
REGISTER_KIND(FinalSkySetUp);

// Open sky over both boxes, walled in where the arenas end, as the room's own bounds would keep her to the fight. The
// rivals fight on foot and are thrown about, so the second box has a floor, a ceiling and walls a body outside it.
std::string skyTerrain(FinalSky::Phase phase) {
    constexpr int columns = 540, rows = 146;
    std::vector<std::string> cells(rows, std::string(columns, '.'));
    const auto put = [&](Real x, Real y, char what) { cells[toInt(y / 32)][toInt(x / 32)] = what; };
    put(14400, 2400, 's');
    for (int column = toInt(firstArena.left / 32); column <= toInt(firstArena.right / 32); ++column) {
        cells[toInt(firstArena.top / 32)][column] = cells[toInt(firstArena.bottom / 32)][column] = '#';
    }
    for (int row = toInt(firstArena.top / 32); row <= toInt(firstArena.bottom / 32); ++row) {
        cells[row][toInt(firstArena.left / 32)] = cells[row][toInt(firstArena.right / 32)] = '#';
    }
    for (int column = 15392 / 32; column <= 16608 / 32; ++column)
        cells[4192 / 32][column] = cells[3616 / 32][column] = '#';
    for (int row = 3616 / 32; row <= 4192 / 32; ++row) cells[row][15392 / 32] = cells[row][16608 / 32] = '#';
    if (phase == FinalSky::Phase::one) {
        put(14500, 2880, 'P');
        put(15200, 2880, 'z');
    } else {
        put(15600, 3952, 'P');
        put(16350, 3920, 'z');
    }
    std::string drawn;
    for (const std::string& row : cells) drawn += "\n" + row;
    return drawn;
}

Kind bossOf(FinalSky::Phase phase) {
    return phase == FinalSky::Phase::one ? kind<oZevuvFinalP1> : kind<oZevuvFinalP12>;
}

}  // namespace

FinalSky::FinalSky(std::uint64_t seed, Phase phase, const std::function<void()>& beforeRoom)
    : Fight((phaseLaidOut = phase, skyTerrain(phase)),
            {.room = Room::finalBattle,
             .placed = {{'s', kind<FinalSkySetUp>}, {'z', bossOf(phase)}},
             .beforeRoom = beforeRoom,
             .seed = seed},
            bossOf(phase)) {
    // Once his palms are up, a blow comes from the one on his side of the box: she stands that far short of it.
    standForBlow_ = [](class_enemy& zevuv, oPlayer& pyxa, Real gap) {
        const class_enemy* palm = nullptr;
        for (const oZevuvFP12_Palm& each : each<oZevuvFP12_Palm>()) {
            if (!palm || abs(each.x - zevuv.x) < abs(palm->x - zevuv.x)) palm = &each;
        }
        const Real front = palm ? palm->box().left : zevuv.box().left;
        zevuv.facingDir = -1;
        pyxa.x += front - gap - pyxa.box().right;
        pyxa.y = palm ? palm->y : pyxa.y;
        pyxa.face(1);
    };
}

}  // namespace qp
