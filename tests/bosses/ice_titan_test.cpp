// What the shared table of fights does not show of the ice titan.
#include "bosses/arenas.h"
#include "dialogue/cutins/boss_intro.h"
#include "gimmicks/zones/conveyor.h"

namespace qp {
namespace {

// The arena's warning and its title card hold Pyxa still, and it starts no attack until they are over.
TEST(IceTitan, StartsNoAttackWhileItsWarningAndTitleCardHoldHer) {
    IceHall fight;
    oIceTitan& titan = fight.boss();
    EXPECT_FALSE(fight.throughTheTitleCard([&] { return titan.state == ENEMY_STATE_ATTACK; }));
    fight.runUntil([&] { return titan.state == ENEMY_STATE_ATTACK; }, 200);
    EXPECT_EQ(titan.state, ENEMY_STATE_ATTACK);
}

// An attack that it began before Pyxa reached its hall stands still while the title card holds her, and goes on
// from where it stood once the card is gone.
TEST(IceTitan, AnAttackUnderWayStandsStillWhileItsTitleCardHoldsHer) {
    IceHall fight;
    oIceTitan& titan = fight.boss();
    fight.runUntil([] { return any<oBossIntro>(); }, 600);
    ASSERT_TRUE(any<oBossIntro>());
    titan.elapsedATKFrames = 0;
    startAttack(titan, ICE_ATK_waterBlades);
    fight.runUntil([] { return !any<oBossIntro>(); }, 600);
    EXPECT_LE(titan.elapsedATKFrames, 1);
    EXPECT_FALSE(any<oIceTitan_waterBlade>());
    fight.run(40);
    EXPECT_TRUE(any<oIceTitan_waterBlade>()) << "the attack goes on";
}

// Over a whole fight it never makes the same attack twice running, and never sends two water blades in a row up
// through one column.
TEST(IceTitan, NeverRepeatsAnAttackOrAColumn) {
    IceHall fight;
    oIceTitan& titan = fight.ready();
    std::vector<EnemyScript> attacks;
    std::vector<Real> columns;
    std::vector<Ref<>> seen;
    fight.fightUntil([&] {
        if (!any<oIceTitan>()) return true;
        if (titan.state == ENEMY_STATE_ATTACK && titan.elapsedATKFrames == 1) attacks.push_back(titan.attackScript);
        for (oIceTitan_waterBlade& blade : each<oIceTitan_waterBlade>()) {
            if (std::ranges::find(seen, Ref<>(blade)) != seen.end()) continue;
            seen.emplace_back(blade);
            columns.push_back(blade.x);
        }
        return false;
    });
    ASSERT_GT(attacks.size(), 5u);
    EXPECT_EQ(std::ranges::adjacent_find(attacks), attacks.end());
    ASSERT_GT(columns.size(), 8u);
    EXPECT_EQ(std::ranges::adjacent_find(columns), columns.end());
}

// A blade hangs where it formed, harmless, for 45 frames, and then flies and can be countered.
TEST(IceTitan, ItsBladesHangHarmlessThenFly) {
    IceHall fight;
    oIceTitan& titan = fight.ready();
    fight.provoke(ICE_ATK_blades2, 400);
    fight.run();
    ASSERT_EQ(countOf<oIceTitan_blade>(), 8);
    oIceTitan_blade& blade = *first<oIceTitan_blade>();
    const Real x = blade.x;
    runUnhurt(fight, 40);
    EXPECT_EQ(blade.x, x);
    EXPECT_EQ(blade.attackDamage, 0);
    EXPECT_FALSE(blade.counterable);
    fight.run(8);
    EXPECT_NE(blade.x, x);
    EXPECT_GT(blade.attackDamage, 0);
    EXPECT_TRUE(blade.counterable);

    oIceTitan_blade& stray = spawn<oIceTitan_blade>(titan.arenaLeft - 2000, titan.y);
    const Ref<> gone(stray);
    fight.run();
    EXPECT_FALSE(gone.alive()) << "one formed out of view";
}

// The two whirlpools wind up in the middle and run out to either side, the mirrored one's water flowing left and the
// other's right, both from the middle. Past the view each hurts on for 15 frames with its water 21 tiles long.
TEST(IceTitan, ItsWhirlpoolsDrawTheFloorOutwardsFromTheMiddle) {
    IceHall fight;
    oIceTitan& titan = fight.ready();
    fight.provoke(ICE_ATK_Vortex, 400);
    fight.run();
    ASSERT_EQ(countOf<oIceTitan_vortex>(), 2);
    std::vector<oIceTitan_vortex*> pools;
    for (oIceTitan_vortex& pool : each<oIceTitan_vortex>()) pools.push_back(&pool);
    EXPECT_EQ(pools[0]->attackDamage, 0) << "winding up";
    fight.run(80);
    for (oIceTitan_vortex* pool : pools) {
        const int way = pool->xDir < 0 ? -1 : 1;
        const oConveyorWater& water = *pool->conveyor;
        EXPECT_EQ(sign(water.scaleX), way);
        EXPECT_EQ(water.x - abs(water.scaleX) * 16 * way, titan.arenaMidX) << "from the middle";
        EXPECT_EQ(sign(pool->x - titan.arenaMidX), way);
        EXPECT_GT(pool->attackDamage, 0);
    }
    EXPECT_NE(pools[0]->xDir, pools[1]->xDir);

    const Ref<oIceTitan_vortex> pool(*pools[0]);
    fight.runUntil([&] { return pool->leaving; }, 200);
    for (int i = 0; i < 14; ++i) {
        Fight::protectPlayer();
        fight.run();
        ASSERT_TRUE(pool.alive());
        EXPECT_GT(pool->attackDamage, 0);
        EXPECT_EQ(abs(pool->conveyor->scaleX), 21);
    }
    fight.run();
    EXPECT_FALSE(pool.alive());
}

// Four pairs of pools open 21 frames apart, from the middle outwards; each warns of its spout, and the spout hurts.
TEST(IceTitan, ItsSpoutsRiseInPairsFromTheMiddleOutwardsAndHurt) {
    IceHall fight;
    oIceTitan& titan = fight.ready();
    fight.provoke(ICE_ATK_Geysers, 400);
    std::vector<std::pair<int, Real>> pools;
    std::vector<Ref<>> seen;
    bool warned = false, hurts = false;
    fight.sitOutAttack([&] {
        for (oIceTitan_geyser& pool : each<oIceTitan_geyser>()) {
            if (std::ranges::find(seen, Ref<>(pool)) != seen.end()) continue;
            seen.emplace_back(pool);
            pools.emplace_back(toInt(titan.elapsedATKFrames), pool.x - titan.arenaMidX);
        }
        warned |= any<oDangerRect>();
        for (const oWaterBossSpout& spout : each<oWaterBossSpout>()) hurts |= spout.attackDamage > 0;
    });
    ASSERT_EQ(pools.size(), 8u);
    for (std::size_t i = 0; i < pools.size(); i += 2) {
        const Real offset = 64 + 112 * static_cast<Real>(i / 2);
        EXPECT_EQ(pools[i].first, 46 + 21 * static_cast<int>(i / 2));
        EXPECT_EQ(pools[i + 1].first, pools[i].first);
        EXPECT_EQ(abs(pools[i].second), offset);
        EXPECT_EQ(pools[i].second, -pools[i + 1].second);
    }
    EXPECT_TRUE(warned);
    EXPECT_TRUE(hurts);
}

}  // namespace
}  // namespace qp

namespace qp {
namespace {

// Its whirlpool that no attack sends runs in at a Daruv's arena from beyond the side away from her, at 8 px a frame and
// drawing its torrent behind it, until it meets the wall on her side; there it stands spent for a second and goes,
// torrent and all.
TEST(IceTitan, ItsCycloneRunsInAtDaruvFromTheFarSideUntilAWall) {
    IceShrine fight;
    oDaruv& daruv = fight.ready();
    auto& cyclone = spawn<oIceTitan_cyclone>(daruv.x, daruv.y);
    const Ref<oIceTitan_cyclone> alive(cyclone);
    const int toward = daruv.x > daruv.arenaMidX ? 1 : -1;
    EXPECT_EQ(cyclone.x, toward > 0 ? daruv.arenaLeft - 64 : daruv.arenaRight + 64);
    const Ref<oConveyorWater> torrent = cyclone.conveyor;
    ASSERT_TRUE(torrent);

    const Real from = cyclone.x;
    Fight::protectPlayer();
    fight.holdOff();
    fight.run();
    EXPECT_EQ(cyclone.x, from + 8 * toward);
    EXPECT_GT(cyclone.attackDamage, 0);
    EXPECT_EQ(sign(torrent->scaleX), toward);

    runUnhurt(
        fight,
        [&] {
            fight.holdOff();
            return cyclone.spent;
        },
        1000);
    EXPECT_LE(abs(cyclone.x - (toward > 0 ? daruv.arenaRight : daruv.arenaLeft)), 8);
    EXPECT_EQ(cyclone.attackDamage, 0);
    runUnhurt(
        fight,
        [&] {
            fight.holdOff();
            return !alive.alive();
        },
        70);
    EXPECT_FALSE(alive.alive());
    EXPECT_FALSE(torrent.alive());
}

}  // namespace
}  // namespace qp
