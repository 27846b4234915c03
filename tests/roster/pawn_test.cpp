/*
 * Follows the pawn from sighting the player to its slash, and through what cuts that short: a
 * backstep, a player behind or inside it, a blow, or its escape from a combo. The tests of its
 * choices start from readyPawn, which clears its waits and gives it sight of her, so the gap
 * decides what it does. Sprite, state and cooldown then show which way it went.
 */
#include "roster/street/pawn.h"

#include "support/fight.h"

namespace qp {
namespace {

// It has sighted the player and attacks on its next step.
oEnemy& readyPawn(Street& street, Real gap) {
    auto& pawn = street.stand<oEnemy>(gap);
    pawn.moveScript = {};
    pawn.restFrames = pawn.attackCD = 0;
    pawn.seesPlayer = true;
    return pawn;
}

TEST(Pawn, SightsThePlayerRunsUpAndCutsHer) {
    Street street;
    auto& pawn = street.stand<oEnemy>(420);
    street.runUntil([&] { return pawn.sprite == sEnemy_slash; });

    const int untilHurt = street.runUntil([] { return player().HP < 4; }, 60);
    EXPECT_GE(untilHurt, 15) << "the raised blade is harmless";
    EXPECT_EQ(player().HP, 3);

    street.runUntil([&] { return pawn.state == ENEMY_STATE_FREE; }, 60);
    EXPECT_EQ(pawn.attackCD, 30);
    EXPECT_FALSE(any<AttackBox>());
}

TEST(Pawn, NeverAttacksAPlayerItHasNotSighted) {
    Street street;
    auto& pawn = street.stand<oEnemy>(200);
    pawn.moveScript = {};
    // It stands on her right and 1 faces right, so its back is to her. Its cooldown then rests at
    // 1 and does not run out.
    pawn.facingDir = 1;
    street.run(240);
    EXPECT_EQ(pawn.attackCD, 1);
    EXPECT_EQ(pawn.state, ENEMY_STATE_FREE);
}

TEST(Pawn, BackstepsFirstWhenSheIsClose) {
    {
        Street street;
        oEnemy& pawn = readyPawn(street, 192);
        street.run();
        EXPECT_EQ(pawn.sprite, sEnemy_windUp);
    }
    Street street;
    // 192 px is enough to wind up at once and 191 is not. The backstep is untouchable for 20
    // frames and carries it from 191 to beyond 300.
    oEnemy& pawn = readyPawn(street, 191);
    street.run(20);
    EXPECT_EQ(pawn.sprite, sEnemy_backstep);
    EXPECT_TRUE(pawn.intangible);
    street.run();
    EXPECT_FALSE(pawn.intangible);
    street.run(10);
    EXPECT_TRUE(pawn.attackScript == EATK_baseEnemySlash);
    EXPECT_EQ(pawn.attackPrep, 15);
    EXPECT_GT(gapToPlayer(pawn), 300);
}

TEST(Pawn, StrikesAtOnceAtAPlayerWhoGetsBehindIt) {
    Street street;
    oEnemy& pawn = readyPawn(street, 250);
    street.run(3);
    player().x = pawn.x + 100;
    street.run();
    EXPECT_EQ(pawn.sprite, sEnemy_slash);
    EXPECT_EQ(pawn.facingDir, 1);
}

TEST(Pawn, GivesUpItsWindUpIfSheStandsInsideIt) {
    Street street;
    oEnemy& pawn = readyPawn(street, 250);
    street.run(3);
    street.runUntil([&] {
        // She is put back 4 px from its middle at each check, so its own movement cannot bring her
        // out. Giving up costs a cooldown of 15, where a finished slash costs 30.
        player().x = pawn.x + 4;
        return pawn.state == ENEMY_STATE_FREE;
    });
    EXPECT_EQ(pawn.attackCD, 15);
    EXPECT_EQ(player().HP, 4);
}

TEST(Pawn, AHitCancelsTheSlashExceptOnItsTwoArmouredFrames) {
    for (const int frame : {0, 1, 14, 15, 16}) {
        SCOPED_TRACE(frame);
        Street street;
        oEnemy& pawn = readyPawn(street, 400);
        street.runUntil([&] { return pawn.sprite == sEnemy_slash; });
        street.run(frame);
        EnemyAttackReactions(pawn, 3, 0, 1, 0);

        const bool armoured = frame == 0 || frame == 15;
        EXPECT_EQ(pawn.state, armoured ? ENEMY_STATE_ATTACK : ENEMY_STATE_HIT);
        EXPECT_EQ(any<oEnemyHitbox>(), armoured);
    }
}

TEST(Pawn, EscapesAComboLaterAfterABreakAttack) {
    for (const bool breakAttack : {false, true}) {
        Street street;
        auto& pawn = street.stand<oEnemy>(40);
        player().breakAttack = breakAttack;
        EnemyAttackReactions(pawn, 0, 0, 1, 0);
        player().breakAttack = false;

        const int frames = street.runUntil([&] {
            // Renewing the flinch each frame stands for a combo without end, so only the pawn's
            // own escape can bring the attack state.
            if (pawn.state == ENEMY_STATE_HIT) pawn.flashTime = 60;
            return pawn.state == ENEMY_STATE_ATTACK;
        });
        EXPECT_EQ(frames, breakAttack ? 59 : 30);
        EXPECT_TRUE(pawn.intangible);
    }
}

}  // namespace
}  // namespace qp
