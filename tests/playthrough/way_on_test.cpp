// Where a stage stops her, the way on is one that a newcomer finds with the plainest keys: she holds on the way she is
// going, and when something stops her she jumps at it, holding toward it, as the tutorial's wall-running lesson says.
#include "drive/autopilot/protection.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {
namespace {

struct Spot {
    const char* place;
    Room room;
    Real startX, startY;
    // Where she is once she is past it.
    Real pastX, pastY;
    bool below;    // past it is under pastY, not over it
    int patience;  // frames
};

// She holds right; once she has stood in one place for a third of a second she jumps, long and hard, and keeps
// jumping while it stops her. Blows do her no harm, so that only the way can hold her up.
bool getsPast(const Spot& spot) {
    constexpr int stuckFrames = 20, jumpFrames = 14;
    constexpr Real stillWithin = 2;
    TestWorld world(spot.room);
    player().x = spot.startX;
    player().y = spot.startY;
    world.hold(Key::Right);
    Real restX = player().x, restY = player().y;
    int still = 0, jumping = 0;
    for (int frame = 0; frame < spot.patience; ++frame) {
        const oPlayer& pyxa = player();
        const bool past = pyxa.x > spot.pastX && (spot.below ? pyxa.y > spot.pastY : pyxa.y < spot.pastY);
        if (past) return true;
        const bool moved = abs(pyxa.x - restX) > stillWithin || abs(pyxa.y - restY) > stillWithin;
        if (moved) restX = pyxa.x, restY = pyxa.y;
        still = moved ? 0 : still + 1;
        if (jumping == 0 && still >= stuckFrames) jumping = jumpFrames, still = 0;
        if (jumping > 0 && --jumping > 0) {
            world.hold(Key::Space);
        } else {
            world.release(Key::Space);
        }
        drive::protect(player());
        world.run();
    }
    ADD_FAILURE() << fmt::format("still at {:.0f}, {:.0f}", player().x.value(), player().y.value());
    return false;
}

TEST(WayOn, ANewcomerWhoHoldsOnAndJumpsAtWhatStopsHerGetsPast) {
    const Spot spots[] = {
        // From the checkpoint at the foot of the lift shaft, up to the works above it.
        {"Heat Core's lift shaft", Room::fireAct4, 5440, 5848, 6100, 3850, false, 40 * 60},
        // From the foot of the engine room's stack, over the hull and down into the last hold.
        {"the Nitra Flagship's hull", Room::windAct4, 58700, 5370, 59500, 5300, true, 20 * 60},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.place);
        EXPECT_TRUE(getsPast(spot));
    }
}

}  // namespace
}  // namespace qp
