// The hidden joke rooms.
#include "dialogue/cutscene.h"
#include "player/player.h"
#include "roster/oddities/joke_bosses.h"
#include "stage/arena/arena.h"
#include "support/fixture.h"

namespace qp {
namespace {

// Its arena asks for an opening scene that does not exist; walking in starts the fight all the same, with the plant
// as its boss.
TEST(MemeRooms, TheFenwortHallStartsItsFightWithoutAScene) {
    TestWorld world(Room::memeGrubwick);
    oArena& hall = the<oArena>();
    ASSERT_TRUE(any<oFenwort>());
    const Box area = hall.box();
    player().x = area.left + 200;
    player().y = area.bottom - 40;
    world.runUntil([&] { return hall.arenaStart; }, 600);
    EXPECT_FALSE(hall.arenaPreCutscene);
    EXPECT_FALSE(cutsceneIsActive());
    EXPECT_EQ(the<oFenwort>().scaleX, Real(0.42));
}

}  // namespace
}  // namespace qp
