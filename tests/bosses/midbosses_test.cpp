// What the shared table of fights does not show of the bosses that stand in the developers' halls.
#include "bosses/admiral/admiral.h"
#include "bosses/afaea/afaea.h"
#include "bosses/arenas.h"
#include "bosses/khalifa/khalifa.h"
#include "bosses/rizidi/rizidi.h"
#include "gimmicks/pickups/star_node.h"
#include "sound/common.h"

namespace qp {
namespace {

template <class T>
int countOf() {
    int n = 0;
    for (const T& thing : each<T>()) n += !thing.isDestroyed();
    return n;
}

// Sits out the attack that `provoke` has started, dropping the boss to half health on frame `struckAt` of it (-1:
// before it starts). Gives how many frames it lasted.
int sitOutDroppingToHalf(
    Fight& fight, int struckAt, const std::function<void()>& watch = [] {}) {
    class_enemy& boss = fight.foe();
    if (struckAt < 0) boss.HP = boss.maxHP / 2;
    return fight.sitOutAttack([&] {
        if (boss.elapsedATKFrames == struckAt) boss.HP = boss.maxHP / 2;
        watch();
    });
}

// From half health on its marks come sooner. Whenever in a volley the blow comes that takes it there, each shot fires
// one orb, once, and the volley ends: with the shots it began with, or three when it began at half health.
TEST(Rizidi, FiresEachShotOnceAndEndsItsVolleyWhereverInItItDropsToHalfHealth) {
    for (const int struckAt : {-1, 25, 55, 80}) {
        SCOPED_TRACE(struckAt);
        BossFight<oRizidi> fight(Room::rizidiFight);
        fight.ready();
        fight.provoke(MGN_ATK_Shot, 300);
        int orbs = 0;
        std::vector<Ref<oRizidi_shot>> seen;
        const int frames = sitOutDroppingToHalf(fight, struckAt, [&] {
            for (oRizidi_shot& orb : each<oRizidi_shot>()) {
                if (std::ranges::find(seen, Ref<oRizidi_shot>(orb)) == seen.end()) seen.emplace_back(orb), ++orbs;
            }
        });
        EXPECT_EQ(orbs, struckAt < 0 ? 3 : 2);
        EXPECT_LT(frames, 400) << "the volley never ended";
    }
}

// Rizidi never turns: it fires to the left with her on its right, and an orb sent back flies to the right. One that
// misses it is gone once its time is out, far beyond the box.
TEST(Rizidi, FiresLeftWhereverSheIsAndAnOrbSentBackThatMissesIsGoneInTime) {
    BossFight<oRizidi> fight(Room::rizidiFight);
    oRizidi& boss = fight.ready();
    player().x = boss.x + 200;
    fight.run(boss.attackCD.value() + 80);
    ASSERT_TRUE(any<oRizidi_shot>());
    EXPECT_LT(the<oRizidi_shot>().velX, 0);
    EXPECT_EQ(boss.facingDir, -1);

    auto& back = spawn<oRizidi_shotKO>(boss.x, boss.y - 400, boss.depth);
    back.velX = back.baseSpeed * 1.25;
    const Ref<oRizidi_shotKO> kept = back;
    fight.run(181);
    EXPECT_FALSE(kept.alive());
}

// An orb cannot be broken by damage, but blows slow it, and once it crawls it is most of the way to breaking.
TEST(Rizidi, AnOrbStruckUntilItCrawlsIsAtLeastSeventyPercentBroken) {
    BossFight<oRizidi> fight(Room::rizidiFight);
    oRizidi& boss = fight.ready();
    auto& orb = spawn<oRizidi_shot>(boss.x - 400, boss.y, boss.depth);
    orb.initDirection = true;
    orb.velX = -3;
    for (int blow = 0; blow < 3; ++blow) {
        orb.hitThisFrame = true;
        orb.HP -= 10;
        fight.run();
    }
    EXPECT_GT(orb.HP, orb.maxHP);
    EXPECT_LE(abs(orb.velX), 2);
    EXPECT_GE(orb.breakPercent, 70);
}

// The dragonflies that nobody strikes down fly on out of the box, and are gone well beyond it.
TEST(Admiral, ItsDragonfliesAreGoneOnceTheyHaveFlownWellOutOfItsBox) {
    for (const int pattern : {0, 1, 2}) {
        SCOPED_TRACE(pattern);
        BossFight<oAdmiral> fight(Room::admiralFight);
        oAdmiral& boss = fight.ready();
        boss.config = pattern;
        fight.provoke(ADM_ATK_Summon, 600);
        int most = 0;
        fight.sitOutAttack([&] { most = max(most, countOf<oEnemyDragonFly_super>()); });
        EXPECT_GT(most, 5);
        player().x = boss.arenaLeft + 32;  // out of their way
        for (int i = 0; i < 300; ++i) {
            fight.holdOff();
            Fight::protectPlayer();
            fight.run();
        }
        EXPECT_EQ(countOf<oEnemyDragonFly_super>(), 0);
    }
}

// Above half health it only summons; at half health it alternates a laser with each summon.
TEST(Admiral, FiresALaserBetweenItsSummonsFromHalfHealthOn) {
    BossFight<oAdmiral> fight(Room::admiralFight);
    oAdmiral& boss = fight.ready();
    boss.HP = boss.maxHP / 2;
    player().x = boss.x - 400;
    std::vector<bool> lasers;
    for (const EnemyScript attack : fight.attacksStarted(4, 2000))
        lasers.push_back(attack == EnemyScript(ADM_ATK_Laser));
    lasers.resize(4);
    // The summon left in the slot at half health is followed by a laser.
    EXPECT_EQ(lasers, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(boss.maxAttackCD, 45);
}

// A parry after the second swing and before the third starts her combo over, each time; at other times it only
// pushes her back.
TEST(Khalifa, StartsHerComboOverWhenParriedBetweenHerSecondAndThirdSwings) {
    for (const auto& [at, restarts] : {std::pair{30, false}, {38, false}, {39, true}, {52, true}, {53, false}}) {
        const int parryAt = at;
        SCOPED_TRACE(parryAt);
        BossFight<oKhalifa> fight(Room::khalifaFight);
        oKhalifa& boss = fight.ready();
        fight.provoke(KFA_ATK_Combo, 40);
        Real clock = 0;
        bool wentBack = false;
        fight.sitOutAttack([&] {
            wentBack |= boss.elapsedATKFrames < clock;
            clock = boss.elapsedATKFrames;
            if (clock == parryAt && !wentBack) boss.parriedThisFrame = true;
        });
        EXPECT_EQ(wentBack, restarts);
    }
}

// Far off, and always from half health on, she vanishes first and appears beside Pyxa, never out of her box.
TEST(Khalifa, AppearsBesideHerWithinHerBox) {
    BossFight<oKhalifa> fight(Room::khalifaFight);
    oKhalifa& boss = fight.ready();
    player().x = boss.arenaLeft - 200;  // beyond the box
    boss.HP = boss.maxHP / 2;
    boss.attackCD = 1;
    fight.runUntil([&] { return boss.state == ENEMY_STATE_ACTION; }, 10);
    EXPECT_EQ(boss.actionScript, EnemyScript(KFA_ACT_Dash));
    fight.runUntil([&] { return boss.state == ENEMY_STATE_ATTACK; }, 60);
    EXPECT_EQ(boss.x, boss.arenaLeft);
}

// From half health on she skips the crouch and vanishes at once, with the cry of the dash all the same.
TEST(Khalifa, VanishesAtOnceFromHalfHealthWithTheCryOfHerDash) {
    BossFight<oKhalifa> fight(Room::khalifaFight);
    oKhalifa& boss = fight.ready();
    boss.HP = boss.maxHP / 2;
    boss.attackCD = 1;
    fight.runUntil([&] { return boss.state == ENEMY_STATE_ACTION; }, 10);
    EXPECT_TRUE(boss.intangible) << "vanished on the first frame";
    EXPECT_TRUE(soundIsPlaying(snBreakStart));
}

// Crossing half health in the middle of a volley still ends it, after all six bursts.
TEST(AFAEA, EndsItsVolleyAfterSixBurstsWhereverInItItDropsToHalfHealth) {
    for (const int struckAt : {-1, 40, 60, 75, 85}) {
        SCOPED_TRACE(struckAt);
        BossFight<oAFAEA> fight(Room::afaeaFight);
        oAFAEA& boss = fight.ready();
        fight.provoke(AFA_ATK_Shot, 300);
        const int frames = sitOutDroppingToHalf(fight, struckAt);
        EXPECT_EQ(boss.bursts, 6);
        EXPECT_LE(frames, 120) << "the volley never ended";
    }
}

// Its punch leaves exactly one star node, parried or not; a parry ends the lunge at once and throws it back.
TEST(AFAEA, EveryPunchLeavesOneStarNodeAndAParryThrowsItBack) {
    for (const bool parried : {false, true}) {
        SCOPED_TRACE(parried);
        BossFight<oAFAEA> fight(Room::afaeaFight);
        oAFAEA& boss = fight.ready();
        fight.provoke(AFA_ATK_Punch, 300);
        Real backward = 0;
        fight.sitOutAttack([&] {
            if (parried && boss.elapsedATKFrames == 42) boss.parriedThisFrame = true;
            backward = min(backward, boss.velX * boss.facingDir);
        });
        EXPECT_EQ(countOf<oStarNode>(), 1);
        if (parried) {
            EXPECT_LE(backward, -24) << "thrown back";
        } else {
            EXPECT_EQ(backward, 0);
        }
    }
}

}  // namespace
}  // namespace qp
