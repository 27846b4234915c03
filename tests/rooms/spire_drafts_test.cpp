// The first drafts of the lava spire's rooms.
#include "core/camera/camera.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"
#include "support/autoplay.h"
#include "support/fixture.h"

namespace qp {
namespace {

// The fire side's headwind lets her turn round against it; the gauntlet draft's keeps her facing into it, as its
// belts do.
TEST(SpireDrafts, OnlyTheGauntletDraftsHeadwindKeepsHerFacingIt) {
    const struct {
        Room room;
        int facing;
    } cases[] = {{Room::spireAct1_Fi, -1}, {Room::deraduBossOLD, 1}};
    for (const auto& test : cases) {
        TestWorld world(test.room);
        SCOPED_TRACE(roomName(test.room));
        activateAll(kind<oWind>);  // it lies far along the room
        const Ref<oWind> wind = placed<oWind>("headwind");
        ASSERT_TRUE(wind);
        const Box zone = wind->box();
        oPlayer& pyxa = player();
        pyxa.x = zone.right - 64;  // it drives her back
        pyxa.y = zone.bottom - 40;
        camGotoInstant(pyxa.x, pyxa.y);
        world.run(20);
        world.hold(Key::Left);
        world.run(10);
        EXPECT_TRUE(touching<oWind>(pyxa));
        EXPECT_EQ(pyxa.facingDir, test.facing);
    }
}

// At the end of the fire side, the fixed cannon throws her up against a roof over the last rail, which she drops onto
// and rides to the goal.
TEST(SpireDrafts, TheFireSidesLastCannonSetsHerOnTheRailToTheGoal) {
    TestWorld world(Room::spireAct1_Fi);
    oPlayer& pyxa = player();
    pyxa.x = 14700;  // past the headwind, before the cannon
    pyxa.y = 770;
    camGotoInstant(pyxa.x, pyxa.y);
    EXPECT_TRUE(playUntil(
        world, [] { return false; }, 900));
    EXPECT_TRUE(pyxa.atGoal);
}

// Past the lava boss, she drops off the right of the second act's hall into the wind titan's sky, where her jet waits,
// and the view goes down with her.
TEST(SpireDrafts, TheSecondActsHallDropsHerIntoTheSkyOnHerJet) {
    TestWorld world(Room::spireAct2_Fi_old);
    const oPlayer& pyxa = player();
    constexpr Real inTheSky = 800;  // well under the hall's floor
    EXPECT_TRUE(playUntil(
        world, [&] { return inGimmick(pyxa, PlayerGimmick_Jet) && pyxa.y > inTheSky; }, 8000));
}

}  // namespace
}  // namespace qp
