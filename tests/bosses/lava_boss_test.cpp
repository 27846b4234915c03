// What the shared table of fights does not show of the lava boss.
#include "bosses/arenas.h"
#include "bosses/lava/lava.h"
#include "bosses/shots/shockwave.h"
#include "gimmicks/pickups/node.h"

namespace qp {
namespace {

using LavaHall = RoomFight<oLavaBoss, Room::spireAct2_Fi_old>;

// Out of view it does nothing at all: no attack, and no shockwave.
TEST(LavaBoss, DoesNothingOutOfView) {
    LavaHall fight;
    oLavaBoss& boss = fight.ready();
    boss.x = 2400;
    boss.y = 1200;
    fight.run();
    ASSERT_FALSE(objectOnscreen(boss));
    destroyAll<oVavezirovShockwave>();
    const Real cooldown = boss.attackCD, shockwave = boss.shockwaveCD;
    fight.run(300);
    EXPECT_FALSE(any<oVavezirovShockwave>());
    EXPECT_EQ(boss.attackCD, cooldown);
    EXPECT_EQ(boss.shockwaveCD, shockwave);
    EXPECT_NE(boss.state, ENEMY_STATE_ATTACK);
}

// The drone and the flood strictly take turns, and the flood always goes on to the blocks; a shockwave rolls in
// from the right every two seconds all the while.
TEST(LavaBoss, AlternatesTheDroneAndTheFloodAndTheFloodEndsInBlocks) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        LavaHall fight(seed);
        oLavaBoss& boss = fight.ready();
        std::vector<EnemyScript> attacks;
        std::vector<Ref<oVavezirovShockwave>> shockwaves;
        runUnhurt(
            fight,
            [&] {
                if (boss.state == ENEMY_STATE_ATTACK && (attacks.empty() || attacks.back() != boss.attackScript)) {
                    attacks.push_back(boss.attackScript);
                }
                for (oVavezirovShockwave& wave : each<oVavezirovShockwave>()) {
                    if (std::ranges::find(shockwaves, Ref<oVavezirovShockwave>(wave)) == shockwaves.end()) {
                        shockwaves.emplace_back(wave);
                    }
                }
                return attacks.size() >= 7;
            },
            4000);
        const EnemyScript sting = LVA_ATK_Sting, flood = LVA_ATK_Wave, blocks = LVA_ATK_Block;
        for (std::size_t i = 0; i + 1 < attacks.size(); ++i) {
            if (attacks[i] == flood) EXPECT_EQ(attacks[i + 1], blocks) << i;
            if (attacks[i] == blocks) EXPECT_EQ(attacks[i + 1], sting) << i;
            if (attacks[i] == sting) EXPECT_EQ(attacks[i + 1], flood) << i;
        }
        EXPECT_GE(shockwaves.size(), 5u);
    }
}

// A Pyxa who strikes it while she rides is thrown off, up and back, every time, and gains 5 REZ each time.
TEST(LavaBoss, ThrowsOffARidingPlayerWhoStrikesIt) {
    LavaHall fight;
    oLavaBoss& boss = fight.ready();
    oPlayer& pyxa = player();
    for (int strike = 0; strike < 2; ++strike) {
        pyxa.grindBoostFrames = 10;
        pyxa.rezPercent = 20;
        pyxa.facingDir = 1;
        boss.hitThisFrame = true;
        fight.holdOff();
        fight.run();
        EXPECT_LE(pyxa.velY, -10);
        EXPECT_EQ(pyxa.grindBoostFrames, 0);
        EXPECT_EQ(pyxa.dashCD, pyxa.maxDashCD);
        EXPECT_GE(pyxa.recoveryFrames, 11);
        EXPECT_GE(pyxa.rezPercent, 25);
        fight.run(30);
    }
    // On foot, a strike throws nobody.
    pyxa.rezPercent = 20;
    boss.hitThisFrame = true;
    fight.run();
    EXPECT_EQ(pyxa.rezPercent, 20);
}

// It takes a quarter of the damage, and its KO sequence leaves neither body nor nodes.
TEST(LavaBoss, TakesAQuarterOfTheDamageAndLeavesNoNodes) {
    LavaHall fight;
    oLavaBoss& boss = fight.ready();
    EXPECT_EQ(boss.damageTaken, 0.25);
    destroyAll<oNode>();
    boss.HP = 0;
    fight.runUntil([&] { return fight.foeIsGone(); }, 900);
    fight.run(30);
    EXPECT_FALSE(any<oNode>());
    EXPECT_FALSE(any<enemy_dead>());
}

}  // namespace
}  // namespace qp
