// The test room, played: it can be got round, and its exhibits take her and give her back.
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/launchers/bubble.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/launchers/perch.h"
#include "gimmicks/tubes/tube.h"
#include "gimmicks/warps/hub_warp.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {
namespace {

// A bay's name is a capital row letter and a one-based column digit. Columns are 1280 px apart, so
// "B3" starts at 3904 + 2 * 1280 = 6464. Both characters are read unchecked, so a name needs at
// least two.
int leftOf(std::string_view bay) { return 3904 + 1280 * (bay[1] - '1'); }
// Rows are 704 px apart and y grows downwards: "A1" has its floor at 2944, "B1" at 3648.
int floorOf(std::string_view bay) { return 2944 + 704 * (bay[0] - 'A'); }

// The developer flag has to be set before the room starts, as the room sends anyone else away to
// another one.
struct Gallery : TestWorld {
    // She starts so far into the bay, with her soles at that height.
    Gallery(std::string_view bay, int x, int height = 0)
        : TestWorld(Room::testRoom, {.beforeRoom = [] { game().devBuild = true; }}) {
        player().x = leftOf(bay) + x;
        // Her y lies 30 px above her soles, so a height of 0 stands her on the bay's floor.
        player().y = floorOf(bay) - height - 30;
        camGotoInstant(player().x, player().y);
        activateAll();
    }
};

TEST(Gallery, IsOnlyForDevelopers) {
    TestWorld world(Room::testRoom, {.beforeRoom = [] { game().devBuild = false; }, .settled = false});
    world.run(2);
    EXPECT_EQ(room(), Room::neoH);
}

TEST(Gallery, HatchesAndShaftsJoinTheBays) {
    Gallery world("B1", 48);
    world.hold(Key::Down);
    // She starts with her y at 3618, above B1's floor at 3648, so landing below that line means
    // she has passed through the hatch.
    world.runUntil([] { return player().onGround && player().y > floorOf("B1"); });
    world.release(Key::Down);

    world.hold(Key::Left);
    // She has to rise to within 64 px of A1's floor before Right can bring her in from the shaft.
    world.runUntil([] { return player().y < floorOf("A1") + 64; });
    world.release(Key::Left);
    world.hold(Key::Right);
    world.runUntil([] { return player().x >= leftOf("A1") + 24; });
    world.release(Key::Right);

    world.run(20);
    world.hold(Key::X);
    // Being on the ground is part of the condition, since she could be above the floor's height
    // while still in the air.
    world.runUntil([] { return player().onGround && player().y < floorOf("A1"); });
}

TEST(Gallery, ExhibitsTakeHerAndGiveHerBack) {
    const struct {
        std::string_view bay;
        int x, height;
        Key held, tapped;  // on the way in
        Script<Player> ride;
    } visits[] = {
        {"B1", 150, 0, Key::Right, Key::Q, PlayerGimmick_Spring},
        {"B1", 200, 200, Key::Left, Key::C, PlayerGimmick_GigaBounce},
        {"B2", 130, 0, Key::Right, Key::Q, PlayerGimmick_Ramp},
        {"B2", 860, 0, Key::Up, Key::C, PlayerGimmick_BoostRing},
        {"B2", 1020, 0, Key::Up, Key::C, PlayerGimmick_BoostRing},
        {"B3", 150, 0, Key::Right, Key::X, PlayerGimmick_JumpPad},
        {"B3", 780, 0, Key::Q, Key::X, PlayerGimmick_JumpPad},
        {"B4", 220, 100, Key::Q, Key::Q, PlayerGimmick_Perch},
        {"B4", 620, 80, Key::Down, Key::X, PlayerGimmick_BubbleDash},
        {"B4", 960, 200, Key::Q, Key::Q, PlayerGimmick_Orbit},
        {"B5", 220, 60, Key::Q, Key::Q, PlayerGimmick_StickyLaunchPad},
        {"B5", 900, 0, Key::Right, Key::Q, PlayerGimmick_StickyLaunchPad},
        {"C1", 200, 40, Key::Up, Key::X, PlayerGimmick_CannonShot},
        {"C2", 780, 40, Key::Left, Key::X, PlayerGimmick_CannonShot},
        {"C3", 240, 40, Key::Right, Key::X, PlayerGimmick_RailCannonShot},
        {"C4", 440, 40, Key::Q, Key::X, PlayerGimmick_RailCannonShot},
        {"C5", 600, 0, Key::Right, Key::Q, PlayerGimmick_Portal},
        {"C6", 700, 40, Key::Q, Key::Up, PlayerGimmick_WarpPad},
        {"D1", 200, 48, Key::Right, Key::Q, PlayerGimmick_Grind},
        {"D3", 140, 0, Key::Right, Key::Q, PlayerGimmick_Board},
        {"D4", 140, 0, Key::Right, Key::Q, PlayerGimmick_Board},
        {"D5", 140, 0, Key::Right, Key::Q, PlayerGimmick_Jet},
        {"D6", 140, 0, Key::Q, Key::Right, PlayerGimmick_Tube},
        {"F4", 140, 0, Key::Right, Key::Q, PlayerGimmick_Drill},
    };
    constexpr int patience = 900, beat = 20;
    for (const auto& visit : visits) {
        SCOPED_TRACE(fmt::format("{} at {}", visit.bay, visit.x));
        Gallery world(visit.bay, visit.x, visit.height);
        // Taps both keys now and then, until that is so.
        const auto playUntil = [&](Key first, Key second, auto done) {
            // The condition is checked before each step, so one that already holds costs no
            // frames. Counting from 1 keeps the first step free of a tap.
            for (int frame = 1; frame <= patience && !done(); ++frame) {
                const int phase = frame % beat;
                // Of every 20 steps, the tenth taps the second key and the twentieth the first;
                // the other 18 just run.
                phase == 0 ? world.tap(first) : phase == beat / 2 ? world.tap(second) : world.run();
            }
            // Asked again because the loop also ends when patience runs out, and its last step may
            // have met the condition.
            return done();
        };
        // This key stays down through the ride and the way out as well.
        world.hold(visit.held);
        EXPECT_TRUE(playUntil(visit.tapped, visit.tapped, [&] { return inGimmick(player(), visit.ride); }));
        // X now takes turns with the visit's own key. She counts as given back only when she is
        // free, under control and fully opaque, all in the same frame.
        EXPECT_TRUE(playUntil(visit.tapped, Key::X, [] {
            return player().state == PLAYER_STATE_FREE && player().noControlFrames <= 0 && player().opacity == 1;
        }));
    }
}

}  // namespace
}  // namespace qp
