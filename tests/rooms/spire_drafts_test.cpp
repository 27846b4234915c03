// The first drafts of the lava spire's rooms.
#include "core/camera/camera.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"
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

}  // namespace
}  // namespace qp
