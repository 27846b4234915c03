/*
 * Drops balls through a hoop to check what each goal pays and when its wire goes live, and lands
 * one blow on Grubwick to follow him from the phase switch to his talk.
 */
#include "dialogue/textbox.h"
#include "gimmicks/pickups/node.h"
#include "roster/oddities/basketball.h"
#include "roster/oddities/joke_bosses.h"
#include "stage/wiring/wire.h"
#include "support/fight.h"

namespace qp {
namespace {

TEST(Basketball, EveryFifthGoalPaysMoreAndTheLimitPowersTheWire) {
    Street street;
    auto& hoop = spawn<oBasketballGoal>(850, 288);
    const auto& wire = spawn<oButtonWire>(850, 270);
    hoop.goalLimit = 2;

    for (int goal = 1; goal <= 5; ++goal) {
        // Clears the last goal's nodes, so the count below is for one goal alone: 10 for goals 1
        // to 4 and 15 for the fifth.
        destroyAll<oNode>();
        const Ref<> ball = spawn<oBasketball>(hoop.x + 10, 60);
        street.runUntil([&] { return !ball; }, 60);
        EXPECT_EQ(countOf<oNode>(), goal < 5 ? 10 : 15);
        street.run(2);
        EXPECT_EQ(wire.active, goal >= 2);
    }
}

TEST(Grubwick, TheFirstHitThrowsThePlayerBackAndStartsHimTalking) {
    Street street;
    const auto& grub = street.stand<oEnemyGrubwick>(20);
    street.run(30);
    street.tap(Key::Z);
    street.runUntil([&] { return grub.phase == BOSS_PHASE_SWITCH; }, 60);
    EXPECT_EQ(player().velX, -8);
    EXPECT_FALSE(grub.hpBar);
    street.runUntil(textboxIsOpen, 90);
    EXPECT_EQ(grub.phase, BOSS_PHASE_TWO);
}

}  // namespace
}  // namespace qp
