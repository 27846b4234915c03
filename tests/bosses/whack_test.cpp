// What the shared table of fights does not show of Master Whack.
#include "bosses/whack/whack.h"
#include "bosses/arenas.h"
#include "bosses/shots/shockwave.h"
#include "enemies/ko.h"

namespace qp {
namespace {

using WhackHall = HallFight<oWhack>;

struct SmashSeen {
    Real highest = 1e9;  // its least y
    int waves = 0;
    int frames = 0;
};

// Sits out a smash from its first frame, counting the waves it sends. `during` runs on every frame of it.
SmashSeen sitOutSmash(
    WhackHall& fight, const std::function<void(oWhack&)>& during = [](oWhack&) {}) {
    oWhack& boss = fight.boss();
    SmashSeen seen;
    std::vector<Ref<oVavezirovShockwave>> waves;
    seen.frames = fight.sitOutAttack([&] {
        during(boss);
        seen.highest = min(seen.highest, boss.y);
        for (oVavezirovShockwave& wave : each<oVavezirovShockwave>()) {
            if (std::ranges::find(waves, Ref<oVavezirovShockwave>(wave)) == waves.end()) waves.emplace_back(wave);
        }
    });
    seen.waves = static_cast<int>(waves.size());
    return seen;
}

// From half health on its marks come sooner. Whenever in the smash the blow comes that takes it there, it still leaps,
// hangs and slams, and lands once.
TEST(Whack, LeapsAndLandsOnceWhereverInItsSmashItDropsToHalfHealth) {
    for (const int struckAt : {-1, 0, 20, 35, 45, 60}) {
        SCOPED_TRACE(struckAt);
        WhackHall fight;
        oWhack& boss = fight.ready();
        const Real floor = boss.y;
        fight.provoke(WHK_ATK_Smash, 100);
        const SmashSeen seen = sitOutSmash(fight, [&](oWhack& self) {
            if (self.elapsedATKFrames == struckAt) self.HP = self.maxHP / 2;
        });
        EXPECT_LT(seen.highest, floor - 150) << "it never leapt";
        EXPECT_EQ(seen.waves, 2);
        EXPECT_TRUE(boss.attackDone);
        EXPECT_EQ(boss.y, floor);
        EXPECT_LE(seen.frames, 146);
    }
}

// Each parry on its way down throws it up again; it lands only once.
TEST(Whack, IsThrownUpByEveryParryOnItsWayDownAndLandsOnce) {
    WhackHall fight;
    oWhack& boss = fight.ready();
    fight.provoke(WHK_ATK_Smash, 100);
    int parries = 0;
    const SmashSeen seen = sitOutSmash(fight, [&](oWhack& self) {
        const bool falling = self.slammed && !self.attackDone && self.velY > 4;
        if (!falling || parries == 2) return;
        ++parries;
        self.parriedThisFrame = true;  // as a parry leaves it, its boxes gone
        clearEnemyHitboxes(self);
        fight.run();
        EXPECT_LT(self.velY, -15);
        EXPECT_TRUE(self.hitbox && self.parryZone) << "its blow is armed again";
    });
    EXPECT_EQ(parries, 2);
    EXPECT_EQ(seen.waves, 2);
    EXPECT_TRUE(boss.attackDone);
}

// Close by, it always hops away from her; far off, always towards her; and a cooldown spent mid-hop waits for its
// landing.
TEST(Whack, HopsAwayWhenSheIsCloseAndTowardsHerWhenFarAndAttacksOnlyOnTheGround) {
    for (const auto& [gap, away] : {std::pair{Real(40), true}, {Real(600), false}}) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "gap " << gap.value() << ", seed " << seed);
            WhackHall fight(seed);
            oWhack& boss = fight.ready();
            boss.x = Hall::right - 100;
            boss.attackCD = 60;
            boss.moveCD = 0;
            player().x = boss.box().left - gap - player().box().width() / 2;
            fight.runUntil([&] { return !boss.onGround; }, 10);
            ASSERT_FALSE(boss.onGround);
            EXPECT_EQ(boss.velX < 0, !away) << "she is to its left";

            boss.attackCD = 1;
            fight.runUntil(
                [&] {
                    EXPECT_TRUE(boss.onGround || boss.state != ENEMY_STATE_ATTACK) << "it attacked in the air";
                    return boss.state == ENEMY_STATE_ATTACK;
                },
                120);
            EXPECT_EQ(boss.state, ENEMY_STATE_ATTACK);
        }
    }
}

// The blow that takes it to half health cuts its running cooldowns to the shorter ones at once.
TEST(Whack, CutsItsRunningCooldownsAtOnceAtHalfHealth) {
    WhackHall fight;
    oWhack& boss = fight.ready();
    boss.attackCD = 90;
    boss.moveCD = 34;
    boss.HP = boss.maxHP / 2;
    fight.run();
    EXPECT_LE(boss.attackCD, 75);
    EXPECT_LE(boss.moveCD, 15);
    EXPECT_EQ(boss.maxMoveCD, 15);
}

// It goes down as any enemy does, but its body flies off twice as fast as the blow sends it.
TEST(Whack, FliesOffTwiceAsFastAsTheBlowThatEndsIt) {
    WhackHall fight;
    oWhack& boss = fight.ready();
    boss.HP = 0;
    boss.knockbackX = 6;
    boss.knockbackY = -4;
    fight.run();
    ASSERT_TRUE(any<enemy_dead>());
    const enemy_dead& body = *first<enemy_dead>();
    constexpr double spread = 0.15;  // of each piece's speed
    EXPECT_NEAR(abs(body.velX).value(), 12, 12 * spread);
    EXPECT_NEAR(abs(body.velY).value(), 8, 8 * spread);
}

}  // namespace
}  // namespace qp
