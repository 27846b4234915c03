/*
 * Plays out fights in a SpireTop and checks the state he ends up in and what is left lying around.
 * A test readies the fight or enrages him, usually provokes one attack with her at a set distance,
 * then sits the attack out, with a callback counting shots or waves as it runs. Health and
 * position are written straight into the boss, so each case starts from an exact state.
 */
#include <gmock/gmock.h>

#include "bosses/arenas.h"
#include "bosses/moves.h"
#include "bosses/shots/boss_laser.h"
#include "bosses/shots/shockwave.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/pickups/star_node.h"

namespace qp {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Reaches his second phase through the checkpoint flag, without dealing damage. The flag is set
// after ready(), and the run lets him act on it before he is handed back.
oVavezirov& enrage(SpireTop& fight) {
    fight.ready();
    game().checkpointPhase2 = true;
    fight.run();
    return fight.boss();
}

TEST(Vavezirov, NoBlowFinishesHimBeforeHisSecondPhase) {
    SpireTop fight;
    oVavezirov& boss = fight.ready();

    boss.HP = -500;
    fight.run();
    EXPECT_EQ(boss.phase, BOSS_PHASE_SWITCH);
    EXPECT_EQ(boss.HP, 1);
    EXPECT_TRUE(boss.intangible);
    EXPECT_EQ(countOf<oNode>(), 30);

    fight.run(50);
    // A second blow in mid-leap. The wait of about 92 is counted from here; had the 50 frames
    // already run counted, a 92-frame leap would have ended after about 42.
    boss.HP = 0;
    fight.run();
    EXPECT_EQ(boss.HP, 1);
    EXPECT_NEAR(fight.runUntil([&] { return boss.enraged(); }), 92, 1) << "the leap back starts over";
    EXPECT_EQ(boss.HP, 170);
    EXPECT_TRUE(boss.actionScript == LDMACT_INTRO);
    EXPECT_TRUE(game().checkpointPhase2);
}

TEST(Vavezirov, TheSmashSendsWavesBothWaysAndIsDoubledWhenHeIsEnraged) {
    const auto wavesOf = [](SpireTop& fight) {
        std::vector<std::pair<Real, Real>> sizesAndSpeeds;
        fight.provoke(LDMATK_Smash, 100);
        fight.sitOutAttack([&] {
            for (const auto& wave : each<oVavezirovShockwave>()) {
                // A wave lives for many frames, so it is recorded only on the one where this count
                // is 1. The speed is signed by direction: 5 one way, -5 the other.
                if (wave.initFrames == 1)
                    sizesAndSpeeds.emplace_back(wave.size, alongX(wave.baseSpeed, wave.motionDir));
            }
        });
        EXPECT_EQ(countOf<oStarNode>(), 2);
        return sizesAndSpeeds;
    };
    {
        // The inner scope ends this fight before the next begins, since game() and each() name no
        // particular fight.
        SpireTop fight;
        fight.ready();
        EXPECT_THAT(wavesOf(fight), ElementsAre(Pair(2, 5), Pair(2, -5)));
    }
    SpireTop fight;
    enrage(fight);
    EXPECT_THAT(wavesOf(fight), ElementsAre(Pair(2, 5), Pair(2, -5), Pair(2.5, 3), Pair(2.5, -3)));
}

TEST(Vavezirov, TheDashLeavesAStarOnlyIfItReachesTheWall) {
    // Every distance within one frame's travel, since a move may stop him dead at the wall.
    for (int offset = 0; offset < 60; offset += 6) {
        SpireTop fight;
        oVavezirov& boss = enrage(fight);
        boss.x = boss.arenaMidX + 128 + offset;
        fight.provoke(LDMATK_Dash, 200);
        fight.sitOutAttack();
        EXPECT_EQ(countOf<oStarNode>(), 1) << offset;
    }
    SpireTop fight;
    oVavezirov& boss = fight.ready();
    // Unlike the loop's starts, 128 to 182 right of the middle, this one is 378 out, and he is not
    // enraged.
    boss.x = boss.arenaMidX + 378;
    fight.provoke(LDMATK_Dash, 200);
    fight.sitOutAttack();
    EXPECT_EQ(countOf<oStarNode>(), 0);
}

TEST(Vavezirov, EnragedHeShootsAfterAPunchThatSheHasEscaped) {
    // A negative gap puts her on his other side.
    for (const auto& [gap, shoots] : {std::pair{100, false}, {340, true}, {-250, true}}) {
        SpireTop fight;
        oVavezirov& boss = enrage(fight);
        fight.provoke(LDMATK_Punch, gap);
        fight.sitOutAttack();
        EXPECT_EQ(boss.attackScript == LDMATK_Shoot, shoots) << gap;
    }
}

TEST(Vavezirov, TheUltimateFiresNineteenShotsAndABeamAndLeavesHimStunned) {
    SpireTop fight;
    oVavezirov& boss = enrage(fight);
    // Just under a third of the 170 he has on entering this phase; the attack is not provoked but
    // left to him.
    boss.HP = 56;
    fight.runUntil([&] { return boss.state == ENEMY_STATE_ATTACK; });
    ASSERT_TRUE(boss.attackScript == LDMATK_Ultimate);

    int shots = 0;
    bool beamCoversHer = false;
    fight.sitOutAttack([&] {
        // Matching a single timer value counts each shot once, not on every frame it flies.
        for (const oBullet& shot : each<oBullet>()) shots += shot.timer == 119;
        beamCoversHer |= touching<oBossLaser>(player()) != nullptr;
    });
    EXPECT_EQ(shots, 19);
    EXPECT_TRUE(beamCoversHer);
    EXPECT_EQ(boss.x, boss.arenaRight - 48) << "at the wall away from her";
    EXPECT_EQ(countOf<oStarNode>(), 3);
    EXPECT_EQ(fight.runUntil([&] { return boss.state == ENEMY_STATE_ACTION; }), 270);
    fight.runUntil([&] { return boss.attackScript == LDMATK_Shout; }, 91);
}

TEST(Vavezirov, ACrashWithNoFloorBelowComesToAnEnd) {
    SpireTop fight;
    oVavezirov& boss = fight.ready();
    // He starts 3000 above the ground and stops 2100 above it, so the drop gives up after 900.
    boss.y = boss.arenaGroundY - 3000;
    dropToFloor(boss);
    EXPECT_EQ(boss.y, boss.arenaGroundY - 2100);
}

}  // namespace
}  // namespace qp
