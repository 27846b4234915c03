// Deradu's research: who leaps, what strikes the Seed's light and where she goes.
#include "art/bosses/deradu/fused.h"
#include "art/dialogue/cast.h"
#include "bosses/vavezirov/vavezirov.h"
#include "core/camera/triggers.h"
#include "core/transition.h"
#include "dialogue/talk.h"
#include "enemies/attacks/laser.h"
#include "player/doubles.h"

namespace qp {
namespace {

TEST(SeedResearch, DeraduFallsIntoTheLightRisesFusedAndFliesOffToHerFight) {
    TestWorld world(Room::originSeedSceneF);
    const Real markY = the<oCameraFocusCut>().y;
    // Held as a Ref and tested before each use in the loop, since she may be gone before the scene
    // ends.
    const Ref<oPlayerCutscene2> deradu = &the<oPlayerCutscene2>();
    const Ref<oVavezirov> vavezirov = &the<oVavezirov>();
    // y grows downwards, so her lowest point is the largest y; the start value lies far above any
    // she reaches.
    int lasers = 0, lowest = -100000;
    bool rose = false;
    // Ends once a transition begins, or after 3000 frames if none does, in which case the checks
    // on oTrans below fail.
    for (int frame = 0; frame < 3000 && transitionIsIdle(); ++frame) {
        if (textboxIsOpen()) world.tap(confirmKey);
        world.run();
        // Keeps the most lasers present in one frame, not the total fired.
        lasers = max(lasers, countOf<fx_teleportLaser>());
        if (deradu && deradu->sprite == sDeraduIdle) lowest = max(lowest, toInt(deradu->y));
        if (deradu && deradu->sprite == sDeraduP2_fall) rose |= deradu->y == markY - 64;
    }
    EXPECT_TRUE(vavezirov->visible) << "he comes in before he is thrown back";
    EXPECT_LE(lowest, toInt(markY + 482.4));
    EXPECT_GT(lowest, toInt(markY + 300)) << "she drops well below the terrace";
    EXPECT_TRUE(rose);
    EXPECT_GE(lasers, 5);
    EXPECT_EQ(the<oTrans>().mode, TRANS_MODE_GOTO_ROOM);
    EXPECT_EQ(the<oTrans>().target, Room::deraduBoss);
}

}  // namespace
}  // namespace qp
