// A long sitting must not grow: whatever a room takes, leaving it gives back.
#include <malloc.h>

#include "core/game.h"
#include "drive/autopilot/autopilot.h"
#include "support/fixture.h"

namespace qp {
namespace {

// Plays the first ten seconds of each room, a minute in all.
void tour(TestWorld& sitting) {
    for (Room stop :
         {Room::neoH, Room::dozoridoAct1, Room::dozoridoBoss1, Room::dozoridoAct2, Room::dozoridoAct3, Room::globalH}) {
        world().enterRoom(stop);
        drive::Pilot pilot = drive::autopilot();
        for (int frame = 1; frame <= 10 * 60; ++frame) {
            pilot(frame, global<Input>().keyboard);
            sitting.run();
        }
    }
}

TEST(LongSitting, GoingBetweenRoomsDoesNotGrowTheHeap) {
    constexpr int warmUpTours = 2, tours = 3;
    constexpr std::size_t slack = 128 * 1024;

    TestWorld sitting(Room::neoH, {.settled = false});
    for (int i = 0; i < warmUpTours; ++i) tour(sitting);
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < tours; ++i) tour(sitting);
    EXPECT_LT(mallinfo2().uordblks, before + slack);
}

}  // namespace
}  // namespace qp
