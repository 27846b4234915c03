/*
 * Walks the player into the different goals and exits and checks what follows: the record and save
 * are written at the touch, while the change of room comes later. The trigger goals first wait for
 * something to be cleared away, a reactor or an arena's delayer.
 */
#include "stage/goal.h"

#include "enemies/attackable.h"
#include "progress/records.h"
#include "progress/saves.h"
#include "progress/score.h"
#include "stage/arena/arena.h"
#include "stage/arena/delayer.h"
#include "stage/checkpoint_record.h"
#include "stage/yard.h"

namespace qp {
namespace {

TEST(Goal, RecordsSavesBanksAndLeaves) {
    Yard yard({.room = Room::dozoridoAct1});
    oGoal& goal = yard.stand<oGoal>(400);
    goal.target = Room::bgTestRoom;
    // Given only so that its removal after the goal can be seen.
    setCheckpoint(50, 50);
    player().nodes = 20;

    yard.walkRightUntil([&] { return goal.playerHit; });
    EXPECT_TRUE(stageCleared(Room::dozoridoAct1) && saveFileExists(0));
    const int runOut = yard.runUntil([&] { return goal.active; }, 2000);
    // 90 frames and then one for each bonus node, so a larger bonus makes a longer run.
    EXPECT_EQ(runOut, 90 + goal.bonusNodes);
    yard.tap(Key::Enter);
    EXPECT_FALSE(game().pauseQueue || game().paused);

    yard.awaitNextRoom(700);
    EXPECT_EQ(room(), Room::bgTestRoom);
    // At least her 20, as bonus nodes may be banked too.
    EXPECT_GE(game().nodeBank, 20);
    EXPECT_FALSE(game().hasCheckpoint());
}

TEST(Goal, ATriggerWaitsForTheReactorToBreak) {
    Yard yard;
    oGoalTrig& goal = yard.span<oGoalTrig>(64, 400);
    auto& reactor = *as<class_attackable>(yard.stand("oGoalReactor", 180));
    reactor.HP = 3;
    yard.punchUntil([&] { return !reactor.solid; });
    EXPECT_EQ(frameRate(), 30);
    EXPECT_EQ(yard.runUntil([&] { return goal.trigger_active; }), 61);
    EXPECT_EQ(frameRate(), 60);
    yard.run();
    EXPECT_TRUE(player().atReactorGoal);
}

TEST(Goal, TheAlternateTriggerWaitsForItsArenaAndIsNotInTheStory) {
    Yard yard;
    // In the story it removes itself as soon as it is made.
    EXPECT_FALSE(yard.span<oGoalTrigAlt>(64, 400).exists());

    game().gameMode = GAME_MODE_BOSS_RUSH;
    yard.span<oArena>(64, 400);
    auto& delayer = yard.stand<oBossArenaDelayer>(300);
    auto& goal = yard.span<oGoalTrigAlt>(64, 400);
    yard.run(60);
    EXPECT_FALSE(goal.trigger_active);
    destroy(delayer);
    yard.runUntil([&] { return goal.playerHit; }, 30);
}

TEST(StageExit, LeavesAtATouch) {
    Yard yard;
    yard.span<oLevelTrans>(300, 340).destination = Room::bgTestRoom;
    yard.walkRightUntil([] { return room() == Room::bgTestRoom; });
}

}  // namespace
}  // namespace qp
