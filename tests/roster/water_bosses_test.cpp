/*
 * Fights two bosses in a simulated Street and checks them by their own fields and by which
 * instances remain. The test places player and boss, then lets runUntil advance the world until a
 * boss field shows the wanted moment. Most of the Leviathan tests begin with wakeSerpent, which
 * returns once the boss arena is active; the jellyfish is followed by dashesDone, then by its
 * state.
 */
#include "core/effects/debris.h"
#include "roster/tritium/jellyfish.h"
#include "roster/tritium/leviathan.h"
#include "stage/arena/arena.h"
#include "support/fight.h"

namespace qp {
namespace {

// The whole street is its arena.
oEnemyLevi& wakeSerpent(Street& street, Real height) {
    auto& arena = spawn<oArena>(512, 160);
    arena.scaleX = 30;
    arena.scaleY = 10;
    auto& serpent = spawn<oEnemyLevi>(player().x + 200, player().y - height);
    // With the target on its own position, the serpent has no way to travel when it wakes.
    serpent.xTarg = serpent.x;
    serpent.yTarg = serpent.y;
    setEnemyArenaCoords(serpent, 240, 784, 512, 288, 32, 160);
    street.runUntil([&] { return serpent.bossArenaActive; });
    return serpent;
}

TEST(Leviathan, SleepsWithoutAnArena) {
    Street street;
    const auto& serpent = spawn<oEnemyLevi>(700, 100);
    street.run(300);
    EXPECT_EQ(serpent.attackCD, 180);
    EXPECT_EQ(serpent.y, 100);
}

TEST(Leviathan, LiesInARowAndHurtsWithEachAttackInTurn) {
    Street street;
    oEnemyLevi& serpent = wakeSerpent(street, 180);
    street.run(60);
    EXPECT_EQ(serpent.segmentList.front()->x, serpent.x - 64);
    EXPECT_EQ(serpent.segmentList.back()->x, serpent.x - 6 * 64);

    EnemyScript before;
    for (int attack = 0; attack < 4; ++attack) {
        street.runUntil([&] { return serpent.state == ENEMY_STATE_ATTACK; });
        player().x = serpent.xTarg - 150;  // under a bolt
        // exchange returns the script of the attack before, so a repeat in direct succession
        // fails. The first attack is compared with an empty script.
        EXPECT_FALSE(std::exchange(before, serpent.attackScript) == serpent.attackScript);

        bool hurt = false;
        street.runUntil(
            [&] {
                // Health is refilled at each poll, so the player outlasts all four attacks and a
                // single loss is enough to set hurt.
                hurt |= std::exchange(player().HP, player().maxHP) < player().maxHP;
                return serpent.state == ENEMY_STATE_FREE;
            },
            1200);
        EXPECT_TRUE(hurt) << attack;
        EXPECT_FALSE(any<oEnemyHitbox>());
    }
}

TEST(Leviathan, EndsItsChargesEvenIfItTurnsAngryPastTheEarlierMark) {
    Street street;
    player().recoveryFrames = 100000;
    oEnemyLevi& serpent = wakeSerpent(street, 180);
    street.runUntil([&] { return serpent.charging && serpent.ammo == 1 && serpent.elapsedATKFrames == 200; }, 1500);
    // Half of 550, set when 200 frames of the last charge have already passed. An end awaited only
    // at an earlier frame would now be missed.
    serpent.HP = 275;
    street.runUntil([&] { return serpent.state == ENEMY_STATE_FREE; });
    EXPECT_FALSE(any<oEnemyHitbox>());
}

TEST(Leviathan, IsWornDownThroughItsBodyAndFallsWithTheLastSegment) {
    Street street;
    player().recoveryFrames = 100000;
    const Ref<oEnemyLevi> serpent = wakeSerpent(street, 16);
    // A copy, so the indices stay put whatever happens to the serpent and its own list.
    const auto segments = serpent->segmentList;

    for (int i = 0; i < oEnemyLevi::segmentCount; ++i) {
        for (int blows = 0; segments[i] && !segments[i]->isBroken() && blows < 500; ++blows) {
            // Setting the cooldown back before each blow keeps the serpent from attacking while it
            // is beaten.
            serpent->attackCD = 180;
            player().x = segments[i]->x - 40;
            player().facingDir = 1;
            street.tap(Key::Z);
            street.run(4);
        }
        // At most 440 may be left after the first segment and 330 after the second. The Ref is
        // empty once the serpent is gone.
        if (serpent) EXPECT_LE(serpent->HP, 550 - 110 * (i + 1));
    }
    street.runUntil([&] { return !serpent; }, 120);
    EXPECT_FALSE(any<oEnemyLevi_segment>());
    EXPECT_EQ(countOf<enemy_dead>() - countOf<fx_debris>(), 7);
}

TEST(Jellyfish, NeverDashesToTheSameMarkerOrToTheFarCorner) {
    Street street;
    player().recoveryFrames = 100000;
    for (const auto& [x, y] : {std::pair{400, 60}, {800, 60}, {400, 220}, {800, 220}}) spawn<oEnemyJelly_moveTo>(x, y);
    auto& jelly = spawn<oEnemyJelly>(600, 140);
    setEnemyArenaCoords(jelly, 300, 900, 600, 288, 0, 140);

    for (int dash = 0; dash < 10; ++dash) {
        // In the first pass this is the spawn point, which is no marker; only later passes can
        // catch a repeat.
        const Real x = jelly.x, y = jelly.y;
        street.runUntil([&] { return jelly.dashesDone == 1; });
        EXPECT_FALSE(jelly.x == x && jelly.y == y);
        EXPECT_FALSE(jelly.x == 800 && jelly.y == 60);
        street.runUntil([&] { return jelly.dashesDone == 0; });
    }
}

TEST(Jellyfish, MakesDoWithOneMarkerAndSlipsInAQuickWaveAtHalfHealth) {
    Street street;
    player().recoveryFrames = 100000;
    spawn<oEnemyJelly_moveTo>(800, 100);
    auto& jelly = spawn<oEnemyJelly>(600, 140);
    jelly.HP = 40;

    for (const int dashes : {1, 2}) {
        street.runUntil([&] { return jelly.dashesDone == dashes; });
        EXPECT_EQ(jelly.x, 800);
        street.runUntil([&] { return jelly.state == ENEMY_STATE_ATTACK; });
        // The wave after the first dash takes 60 frames, the one after the second 135.
        EXPECT_EQ(street.runUntil([&] { return jelly.state == ENEMY_STATE_FREE; }), dashes == 1 ? 60 : 135);
    }
}

}  // namespace
}  // namespace qp
