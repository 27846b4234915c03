// The hidden joke rooms.
#include "dialogue/cutscene.h"
#include "player/player.h"
#include "roster/oddities/joke_bosses.h"
#include "roster/street/chargers/ape.h"
#include "stage/arena/arena.h"
#include "support/autoplay.h"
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

// Its three doors send ten apes each, one at a time, and the hall opens once all thirty are beaten.
TEST(MemeRooms, TheApeHallClearsOnceThirtyApesAreBeaten) {
    TestWorld world(Room::memeft);
    const Ref<oArena> hall = the<oArena>();
    std::vector<Handle> seen;
    int mostAtOnce = 0;
    ASSERT_TRUE(playUntil(
        world,
        [&] {
            int now = 0;
            for (const oEnemyApe& ape : each<oEnemyApe>()) {
                if (std::ranges::find(seen, Handle(&ape)) == seen.end()) seen.push_back(Handle(&ape));
                ++now;
            }
            mostAtOnce = std::max(mostAtOnce, now);
            return !hall.alive();
        },
        20'000));
    EXPECT_EQ(seen.size(), 30U);
    EXPECT_LE(mostAtOnce, 3);
    EXPECT_FALSE(any<oEnemyApe>());
}

}  // namespace
}  // namespace qp
