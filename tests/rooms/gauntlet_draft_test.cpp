#include "stage/arena/arena.h"
#include "support/autoplay.h"

namespace qp {
namespace {

// The draft of the Seed's gauntlet is played through: each of its five fights ends in the portal that takes her on,
// and the last stretch to the goal.
TEST(GauntletDraft, ItsFivePortalFightsLeadOnToItsGoal) {
    TestWorld world(Room::deraduBossOLD);
    int fights = 0;
    for (const oArena& arena : each<oArena>()) fights += arena.endScript != nullptr;
    EXPECT_EQ(fights, 5);
    const auto never = [] { return false; };  // she plays on to the goal
    EXPECT_TRUE(playUntil(world, never, 20000));
    EXPECT_FALSE(any<oArena>());
}

}  // namespace
}  // namespace qp
