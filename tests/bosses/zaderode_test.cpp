// What the shared table of fights does not show of ZADERODE.
#include "art/backgrounds/open_sky.h"
#include "bosses/arenas.h"
#include "combat/shots/jet_shots.h"
#include "enemies/attacks/bullet.h"

namespace qp {
namespace {

// Every new bullet of a sweep, counted by the sweep that fired it, over enough attacks to see each one.
std::map<int, int> bulletsOfEachSweep(bool pinch) {
    std::map<int, int> fired;
    for (std::uint64_t seed = 1; seed <= 12 && fired.size() < 4; ++seed) {
        Sky fight(seed);
        oCloudBoss& boss = fight.ready();
        if (pinch) boss.phase = BOSS_PHASE_PINCH;
        fight.provoke(CLD_ATK_Shoot, 200);
        std::vector<Ref<>> seen;
        fight.sitOutAttack([&] {
            for (oBullet& bullet : each<oBullet>()) {
                if (std::ranges::find(seen, Ref<>(bullet)) == seen.end()) seen.emplace_back(bullet);
            }
        });
        fired[boss.shotConfig] = static_cast<int>(seen.size());
    }
    return fired;
}

// A sweep from the right or from the middle is one stream of 31, the pinwheel two arms of 41, the bursts four of six.
// In the pinch the sweeps go back the other way once, with a second stream or two more arms, and five bursts of
// three-way volleys come.
TEST(Zaderode, EachSweepFiresItsPattern) {
    EXPECT_EQ(bulletsOfEachSweep(false), (std::map<int, int>{{0, 31}, {1, 31}, {2, 82}, {3, 24}}));
    EXPECT_EQ(bulletsOfEachSweep(true), (std::map<int, int>{{0, 122}, {1, 122}, {2, 324}, {3, 75}}));
}

// Its lightning hangs from the bottom of the cloud to the bottom of the sky, and goes as soon as the storm breaks off;
// what is already flying stays, the scenery turns to the storm, and the attack it broke off does not come next.
TEST(Zaderode, ThePinchCutsOffTheLightningAndLeavesWhatFlies) {
    Sky fight;
    oCloudBoss& boss = fight.ready();
    fight.provoke(CLD_ATK_Lightning, 200);
    boss.lastAttack = CLD_ATK_Lightning;
    runUnhurt(
        fight, [] { return any<oCloudLightning>(); }, 120);
    const oCloudLightning& column = the<oCloudLightning>();
    EXPECT_LE(column.box().top, boss.box().bottom + 1);
    EXPECT_GE(column.box().bottom, Sky::floor);

    spawn<oCloudTornado>(boss.x, Sky::midY);
    boss.HP = boss.maxHP / 2 - 1;
    runUnhurt(
        fight, [&] { return boss.phase == BOSS_PHASE_PINCH; }, 30);
    EXPECT_FALSE(any<oCloudLightning>());
    EXPECT_TRUE(any<oCloudTornado>());
    EXPECT_EQ(findLayer("Sky")->background, sOpenSkyStorm);
    EXPECT_FALSE(findLayer("CloudsMT")->visible);

    runUnhurt(
        fight, [&] { return boss.state == ENEMY_STATE_ATTACK; }, 400);
    EXPECT_NE(boss.attackScript, EnemyScript(CLD_ATK_Lightning));
}

// A full break meter holds it for a second, however long a stun would last, and its cooldown runs on meanwhile.
TEST(Zaderode, AStunHoldsItForASecondAndTheCooldownRunsOn) {
    Sky fight;
    oCloudBoss& boss = fight.ready();
    boss.breakPercent = 100;
    boss.stunTime = 500;
    const Real cooldown = boss.attackCD;
    fight.run();
    ASSERT_EQ(boss.state, ENEMY_STATE_HIT);
    const int held = 1 + fight.runUntil([&] { return boss.state != ENEMY_STATE_HIT; }, 200);
    EXPECT_EQ(held, 60);
    EXPECT_LT(boss.attackCD, cooldown);
    EXPECT_TRUE(boss.intangible);
}

// A tornado swallows plain jet pellets and goes on; one charged shot blows it apart.
TEST(Zaderode, ATornadoSwallowsPelletsAndBurstsOnAChargedShot) {
    Sky fight;
    fight.ready();
    oCloudTornado& tornado = spawn<oCloudTornado>(Sky::midX, Sky::midY);
    tornado.arcDelay = 999;
    const Ref<oCloudTornado> alive(tornado);
    const Ref<> pellet(spawn<oJetShot>(tornado.x, tornado.y));
    fight.run(2);
    EXPECT_FALSE(pellet.alive());
    ASSERT_TRUE(alive.alive());

    spawn<oJetChargeShot>(tornado.x, tornado.y);
    fight.run(2);
    EXPECT_FALSE(alive.alive());
}

}  // namespace
}  // namespace qp
