// The autopilot playing a room in a test.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "core/game_system.h"
#include "enemies/record.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {

// The autopilot plays on, unhurt, until `done` or until she is at the goal; false if neither comes within `limit`
// frames.
bool playUntil(TestWorld& world, const std::function<bool()>& done, int limit);

// A boss fought in two arenas, from the boss checkpoint the world starts at: the autopilot plays into her second
// arena, where she is in her second phase, and loses there. The retry starts in that arena, and is played through
// to her farewell and on to the goal. Wrap it in ASSERT_NO_FATAL_FAILURE.
template <class Boss>
void loseInTheSecondArenaAndRetryToTheGoal(TestWorld& world, const std::function<bool()>& inSecondArena) {
    ASSERT_TRUE(playUntil(world, inSecondArena, 20'000));
    world.run(120);
    EXPECT_EQ(the<Boss>().phase, BOSS_PHASE_TWO);
    player().HP = 0;
    world.awaitNextRoom(2000);

    EXPECT_TRUE(game().checkpointPhase2);
    ASSERT_TRUE(playUntil(world, inSecondArena, 3000));
    ASSERT_TRUE(playUntil(
        world, [] { return false; }, 20'000));
    EXPECT_TRUE(player().atGoal);
    EXPECT_FALSE(any<Boss>());
}

}  // namespace qp
