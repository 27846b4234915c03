// The room that hands Pyxa the Resonance Breaker.
#include "dialogue/textbox.h"
#include "player/player.h"
#include "progress/saves.h"
#include "progress/unlocks.h"
#include "stage/hub/door.h"
#include "support/fixture.h"

namespace qp {
namespace {

// The move is the perk that the shop sells, so it is owned, switched on and kept in the save; it was once granted
// under a key that nothing reads, and did nothing.
TEST(BreakerLesson, TheFirstVisitOwnsSwitchesOnAndSavesThePerk) {
    TestWorld world(Room::training_rzBreaker);
    EXPECT_TRUE(checkThingUnlocked("PERK_ULT"));
    EXPECT_TRUE(checkPerkStatus("PERK_ULT"));
    EXPECT_TRUE(player().canUltimate);
    EXPECT_TRUE(saveFileExists(0));
    EXPECT_TRUE(textboxIsOpen());
}

// Once she knows it, a visit neither switches it off nor saves again, and Ogenna still explains it.
TEST(BreakerLesson, ALaterVisitLeavesThePerkAndTheSaveAlone) {
    TestWorld world(Room::training_rzBreaker, {.beforeRoom = [] { ASSERT_TRUE(unlockThing("PERK_ULT")); }});
    EXPECT_TRUE(checkPerkStatus("PERK_ULT"));
    EXPECT_FALSE(saveFileExists(0));
    EXPECT_TRUE(textboxIsOpen());
}

// The door home sets her down at the first act's door of the Central hub.
TEST(BreakerLesson, ItsDoorLeadsBackToTheCentralHub) {
    TestWorld world(Room::training_rzBreaker);
    closeTextboxNow();
    const Ref<oDoor> door = placed<oDoor>("toHub");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->destination, Room::neoH);
    game().lastRoom = Room::training_rzBreaker;
    gotoRoom(Room::neoH);
    world.awaitNextRoom();
    world.run(2);
    EXPECT_NEAR(player().x.value(), placed<oDoor>("act1")->x.value(), 64);
}

}  // namespace
}  // namespace qp
