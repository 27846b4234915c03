// Where a stage stops her, the way on is one that a newcomer finds with the plainest keys: she holds on the way she is
// going, and when something stops her she jumps at it, holding toward it, as the tutorial's wall-running lesson says.
#include <optional>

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

// A blow that throws her off a ride near its top, toward the open shaft.
struct KnockOff {
    Real aboveY;  // she is struck as soon as she stands higher than this
    Real pushX;
};

struct Trial {
    bool protectedFromBlows = true;
    std::optional<KnockOff> knockOff;
    std::uint64_t seed = 1;
    int jumpEvery = 0;  // frames; she also jumps this often of her own accord
};

void strike(oPlayer& pyxa, const KnockOff& blow) {
    constexpr Real damage = 1, lift = -20;
    pyxa.state = PLAYER_STATE_HIT;
    PlayerState_Hit(pyxa, damage, blow.pushX, lift, {});
}

// She holds right; once she has stood in one place for a third of a second she jumps, long and hard, and keeps
// jumping while it stops her. Unless the trial leaves her open to them, blows do her no harm, so that only the way can
// hold her up. She must get past without a restart: a way that needs her to die first is none.
bool getsPast(const Spot& spot, const Trial& trial = {}) {
    constexpr int stuckFrames = 20, jumpFrames = 14;
    constexpr Real stillWithin = 2;
    TestWorld world(spot.room, {.seed = trial.seed});
    const int entered = world.roomsEntered;
    player().x = spot.startX;
    player().y = spot.startY;
    world.hold(Key::Right);
    Real restX = player().x, restY = player().y;
    int still = 0, jumping = 0;
    std::optional<KnockOff> knockOff = trial.knockOff;
    for (int frame = 0; frame < spot.patience && world.roomsEntered == entered; ++frame) {
        oPlayer& pyxa = player();
        const bool past = pyxa.x > spot.pastX && (spot.below ? pyxa.y > spot.pastY : pyxa.y < spot.pastY);
        if (past) return true;
        if (knockOff && pyxa.onGround && pyxa.y < knockOff->aboveY) strike(pyxa, *std::exchange(knockOff, {}));
        const bool moved = abs(pyxa.x - restX) > stillWithin || abs(pyxa.y - restY) > stillWithin;
        if (moved) restX = pyxa.x, restY = pyxa.y;
        still = moved ? 0 : still + 1;
        const bool ownAccord = trial.jumpEvery > 0 && frame % trial.jumpEvery == 0;
        if (jumping == 0 && (still >= stuckFrames || ownAccord)) jumping = jumpFrames, still = 0;
        if (jumping > 0 && --jumping > 0) {
            world.hold(Key::Space);
        } else {
            world.release(Key::Space);
        }
        if (trial.protectedFromBlows) drive::protect(player());
        world.run();
    }
    if (world.roomsEntered != entered) {
        ADD_FAILURE() << "she had to start again";
    } else {
        ADD_FAILURE() << fmt::format("still at {:.0f}, {:.0f}", player().x.value(), player().y.value());
    }
    return false;
}

// From the checkpoint at the foot of the lift shaft, up to the works above it.
const Spot heatCoreShaft{"Heat Core's lift shaft", Room::fireAct4, 5440, 5848, 6100, 3850, false, 60 * 60};

TEST(WayOn, ANewcomerWhoHoldsOnAndJumpsAtWhatStopsHerGetsPast) {
    const Spot spots[] = {
        heatCoreShaft,
        // From the foot of the engine room's stack, over the hull and down into the last hold.
        {"the Nitra Flagship's hull", Room::windAct4, 58700, 5370, 59500, 5300, true, 20 * 60},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.place);
        EXPECT_TRUE(getsPast(spot));
    }
}

// Thrown off the lift just short of the top, she falls all the way to the foot of the shaft: the lift must come back
// for her there, or she is stuck for good. Under fire she also jumps now and then, and the fire from the ledges, which
// differs from seed to seed, may throw her off sooner.
TEST(WayOn, KnockedOffTheLiftNearTheTopSheStillGetsUpUnprotected) {
    constexpr int jumpEvery = 45;
    const KnockOff nearTheTop{.aboveY = 3950, .pushX = -30};
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        EXPECT_TRUE(
            getsPast(heatCoreShaft,
                     {.protectedFromBlows = false, .knockOff = nearTheTop, .seed = seed, .jumpEvery = jumpEvery}));
    }
}

}  // namespace
}  // namespace qp
