// The moments of the first act that the autopilot would not miss if they were gone.
#include "core/core.h"
#include "dialogue/textbox.h"
#include "enemies/attacks/bullet.h"
#include "player/player.h"
#include "progress/modes.h"
#include "progress/score.h"
#include "stage/checkpoint.h"
#include "stage/checkpoint_record.h"
#include "support/fixture.h"
#include "ui/bindings.h"

namespace qp {
namespace {

TEST(EastHighway, SheFallsFromTheSkyOntoAGuard) {
    TestWorld world(Room::dozoridoAct1, {.settled = false});
    EXPECT_EQ(player().y, -1500);
    EXPECT_EQ(player().velY, 16);

    world.runUntil([] { return player().state == PLAYER_STATE_FREE && player().onGround; });
    world.runUntil([] { return score().lvlEnemiesKOd == 1; }, 120);
    EXPECT_EQ(player().HP, player().maxHP);
}

TEST(EastHighway, AStageRushSkipsTheDrop) {
    TestWorld world(Room::dozoridoAct1, {.beforeRoom = [] { setGameMode(GAME_MODE_STAGE_RUSH); }});
    EXPECT_NEAR(world.runUntil([] { return player().onGround && player().noControlFrames <= 0; }, 90), 60, 10);

    // The flight that was begun for her must not have left her weightless.
    world.hold(bindings().k_jump2);
    world.run(5);
    EXPECT_FALSE(player().onGround);
    world.runUntil([] { return player().onGround; }, 90);
}

TEST(EastHighway, ARestartAtTheTollHallHasNoDropAndStillTeachesTheDodge) {
    TestWorld world(Room::dozoridoAct1, {.settled = false});
    setCheckpoint(first<oCheckpoint>()->x, first<oCheckpoint>()->y);
    world.enterRoom(Room::dozoridoAct1);
    EXPECT_EQ(player().state, PLAYER_STATE_FREE);

    // Through the barrier, and then to wait for a shot.
    world.settle();
    world.hold(Key::Right);
    for (int blow = 0; blow < 30 && player().x < 11720; ++blow) {
        world.tap(bindings().k_punch2);
        world.run(9);
    }
    world.release(Key::Right);
    EXPECT_GE(player().rezPercent, 80);
    world.runUntil([] { return touching<oBullet>(player(), player().x + 80, player().y) != nullptr; });

    world.hold(Key::Right);
    world.tap(bindings().k_dash2);
    world.runUntil(textboxIsOpen, 10);
    EXPECT_TRUE(player().dashDodge);
}

// One who jumps over the first cannon at the anchor tower lands at the tower's foot. Jumps, blows and dashes take her
// up the ledges on its face to the top without a run up the wall.
TEST(EastHighway, TheAnchorTowersLedgesTakeHerUpWithoutAWallRun) {
    constexpr Real towerFace = 25344, towerTop = 960;
    TestWorld world(Room::dozoridoAct1, {.beforeRoom = [] { setGameMode(GAME_MODE_STAGE_RUSH); }});
    world.runUntil([] { return player().onGround && player().noControlFrames <= 0; }, 90);
    player().x = towerFace - 40;
    player().y = 1690;
    world.hold(Key::Right);
    world.runUntil([] { return player().onGround; }, 60);
    world.release(Key::Right);

    for (int tries = 0; tries < 12 && !(player().onGround && player().y < towerTop); ++tries) {
        world.hold(bindings().k_jump2);
        world.run(16);
        world.release(bindings().k_jump2);
        world.tap(bindings().k_dash2);
        world.run(24);
        world.tap(bindings().k_punch2);
        world.run(30);
    }
    EXPECT_LT(player().y, towerTop);
    EXPECT_GT(player().x, towerFace);
}

}  // namespace
}  // namespace qp
