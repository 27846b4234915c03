// The earlier draft of the Origin Seed's centre: a lift down to one fight, a long white portal, and the hall where
// Deradu's fused fighter was to stand, which nobody holds.
#include "core/game_system.h"
#include "dialogue/cutins/boss_intro.h"
#include "music/tunes.h"
#include "player/player.h"
#include "runtime/audio.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "support/autoplay.h"
#include "support/fixture.h"

namespace qp {
namespace {

// The hall's arena names a fighter that has no name, no portrait and no step of her own: it shows no title card and
// holds Pyxa for nothing.
TEST(SeedDraft, TheEmptyHallShowsNoTitleCardAndLetsHerThroughToTheWayHome) {
    TestWorld world(Room::deraduBossOLDER);
    ASSERT_EQ(countOf<oArena>(), 2);
    bool heardTheTheme = false, sawACard = false;
    const auto atGoal = [&] {
        heardTheTheme = heardTheTheme || soundIsPlaying(mDeraduDraft);
        sawACard = sawACard || any<oBossIntro>();
        return player().atGoal;
    };
    ASSERT_TRUE(playUntil(world, atGoal, 6000));
    EXPECT_TRUE(heardTheTheme);
    EXPECT_FALSE(sawACard);
    EXPECT_FALSE(any<oArena>());
    EXPECT_EQ(the<oGoal>().target, Room::globalH);
}

// In developer mode the room starts at the hall's door.
TEST(SeedDraft, ADeveloperStartsAtTheHall) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        TestWorld world(Room::deraduBossOLDER, {.beforeRoom = [=] { game().debugMode = debug; }});
        EXPECT_EQ(player().x > 6000, debug);
    }
}

}  // namespace
}  // namespace qp
