#include "bosses/arenas.h"
#include "bosses/bastion/bastion.h"
#include "core/camera/triggers.h"
#include "stage/checkpoint.h"
#include "stage/goal.h"

namespace qp {
namespace {

constexpr Real viewLeft = 16640, viewRight = 17920, viewTop = 728, viewBottom = 1448;
constexpr Real midX = 17280, midY = 1088;

struct ManifestSkySetUp : Instance {
    void create() override {
        using Box = RivalArenas::Box;
        oArena& arena = bossArena(Box{viewLeft - 64, viewTop - 64, viewRight + 64, viewBottom + 64},
                                  kind<oZevuvFinalP2>, ARENA_TYPE_LEVEL_BOSS);
        arena.bgBossAsPortrait = true;
        arena.introCustomOverlayCol = Color{222, 145, 222};
        arena.introDelay = 60;
        arena.musicOverride = true;
        viewOver(Box{viewLeft - 96, viewTop - 96, viewRight + 96, viewBottom + 96}, 1, midX, midY);
        spawn<oFinalPhaseIntroBG>(midX, midY);
        spawn<fxZevuvFP2_Intro>(midX, midY);
        spawn<oCheckpoint>(ManifestSky::startX, ManifestSky::startY);
        // Where his fall sets her down for what comes after.
        spawn<oBastionGoTo>(ManifestSky::afterX, ManifestSky::afterY);
        spawn<oCameraFocus>(ManifestSky::afterX, ManifestSky::afterY);
        // In the other modes his fall is the goal, which stands over him.
        spawn<oGoalTrigAlt>(midX, midY);
    }
    void roomStart() override {
        // He stands behind all that he sends, which stands behind her.
        for (oZevuvFinalP2& zevuv : each<oZevuvFinalP2>()) zevuv.depth = zevuv.ogDepth = player().depth + 100;
        destroy(*this);
    }
};
REGISTER_KIND(ManifestSkySetUp);

// The sky walled in round the view of his fight, with room to the left for where his fall sets her down.
const std::string& manifestSkyTerrain() {
    static const std::string terrain = [] {
        Chambers sky(570, 50);
        sky.chamber(519, 560, 21, 46);
        sky.chamber(490, 510, 30, 46);
        sky.put(34, 540, 'z');
        sky.put(40, 530, 'P');
        sky.put(40, 535, 's');
        return sky.drawn();
    }();
    return terrain;
}

}  // namespace

ManifestSky::ManifestSky(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(manifestSkyTerrain(), {.room = Room::finalBattle,
                                       .placed = {{'s', kind<ManifestSkySetUp>}, {'z', kind<oZevuvFinalP2>}},
                                       .beforeRoom = beforeRoom,
                                       .seed = seed}) {
    standForBlow_ = [this](class_enemy& boss, oPlayer& pyxa, Real gap) {
        pyxa.x = boss.arenaMidX - gap;
        pyxa.y = boss.arenaMidY - standAbove;
        pyxa.velX = pyxa.velY = 0;
        pyxa.face(1);
    };
}

}  // namespace qp
