// What every boss has to show. A new boss adds its rows.
#include "bosses/arenas.h"
#include "bosses/revor/drone.h"
#include "dialogue/cutins/boss_intro.h"
#include "ui/bindings.h"
#include "ui/hud/hud.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

void expectPlayGoesOn(TestWorld& world) {
    world.run(30);
    EXPECT_FALSE(game().hideHUD);
    EXPECT_TRUE(the<oHUD>().visible);

    const Real time = the<oLevelTimer>().elapsedFrameTime;
    world.run(10);
    EXPECT_GT(the<oLevelTimer>().elapsedFrameTime, time);

    world.tap(Key::Escape);
    world.run(10);
    EXPECT_TRUE(game().paused);
}

template <class Fight>
void playWholeFights(const std::vector<EnemyScript>& attacks, const std::set<double>& phases) {
    std::vector<int> uses(attacks.size());
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Fight fight(seed);
        const Ref<class_enemy> boss = fight.boss();
        std::set<double> phasesSeen;
        bool sawTitleCard = false;

        fight.fightUntil([&] {
            if (!boss.alive()) return true;
            sawTitleCard |= any<oBossIntro>();
            phasesSeen.insert(boss->phase.value());
            for (std::size_t i = 0; i < attacks.size(); ++i) {
                uses[i] += boss->state == ENEMY_STATE_ATTACK && boss->attackScript == attacks[i];
            }
            return false;
        });
        EXPECT_TRUE(sawTitleCard);
        EXPECT_EQ(phasesSeen, phases);
        fight.runUntil([] { return !any<oArena>(); });
        expectPlayGoesOn(fight);
    }
    for (std::size_t i = 0; i < attacks.size(); ++i) EXPECT_GT(uses[i], 0) << "attack " << i << " never came";
}

TEST(BossFights, VavezirovIsPlayedToHisKO) {
    playWholeFights<SpireTop>({LDMATK_Punch, LDMATK_Shoot, LDMATK_Dash, LDMATK_Smash, LDMATK_Shout, LDMATK_Ultimate},
                              {1, 1.5, 2});
}

TEST(BossFights, RevorIsPlayedToItsKO) {
    playWholeFights<Bridge>({Revor_ATK_Wind, Revor_ATK_Tase, Revor_ATK_Smash, Revor_ATK_Shot, Revor_ATK_Lightning},
                            {2, 3});
}

struct Duel {
    std::string_view name;
    EnemyScript attack;
    Real gap;
};

template <class Fight>
void expectEachHurts(std::initializer_list<Duel> duels) {
    for (const Duel& duel : duels) {
        SCOPED_TRACE(duel.name);
        Fight fight;
        fight.ready();
        fight.provoke(duel.attack, duel.gap);
        const Real before = player().HP;
        for (int i = 0; i < 900 && player().HP == before; ++i) {
            fight.boss().attackCD = fight.boss().maxAttackCD;
            fight.boss().actionCD = fight.boss().maxActionCD;
            fight.run();
        }
        EXPECT_LT(player().HP, before);
    }
}

TEST(BossFights, EveryAttackHurtsAPlayerWhoStandsStill) {
    expectEachHurts<SpireTop>({{"punch", LDMATK_Punch, 140},
                               {"shot", LDMATK_Shoot, 300},
                               {"dash", LDMATK_Dash, 300},
                               {"smash", LDMATK_Smash, 200},
                               {"ultimate", LDMATK_Ultimate, 400}});
    expectEachHurts<Bridge>({{"jab", Revor_ATK_Tase, 90},
                             {"roller", Revor_ATK_Smash, 60},
                             {"its wave", Revor_ATK_Smash, 280},
                             {"ball", Revor_ATK_Shot, 200},
                             {"bolt", Revor_ATK_Lightning, 200}});
}

// Presses the break attack that many frames into the attack. True if that parries, and she is not hurt first.
template <class Fight>
bool parriesAt(const Duel& duel, int delay, int jumpLead) {
    Fight fight;
    fight.ready();
    fight.provoke(duel.attack, duel.gap);
    const Real before = player().HP;

    for (int frame = 0; frame < delay + 50 && player().HP == before; ++frame) {
        if (jumpLead && frame == delay - jumpLead) fight.hold(bindings().k_jump2);
        if (jumpLead && frame == delay) fight.hold(Key::Up);
        frame == delay ? fight.tap(bindings().k_heavy2) : fight.run();
        for (const class_enemy& enemy : each<class_enemy>()) {
            if (enemy.parriedThisFrame) return true;
        }
    }
    return false;
}

template <class Fight>
void expectFairParry(const Duel& duel, int from, int to, int jumpLead = 0) {
    constexpr int stride = 2, fairWindow = 6;
    int window = 0;
    for (int delay = from; delay <= to && window < fairWindow; delay += stride) {
        window += stride * parriesAt<Fight>(duel, delay, jumpLead);
    }
    EXPECT_GE(window, fairWindow) << duel.name;
}

TEST(BossFights, EveryParryZoneCanBeParriedWithinAFairWindow) {
    expectFairParry<SpireTop>({"punch", LDMATK_Punch, 30}, 10, 50);
    expectFairParry<SpireTop>({"shot", LDMATK_Shoot, 30}, 0, 30);
    expectFairParry<SpireTop>({"dash", LDMATK_Dash, 200}, 80, 120);
    expectFairParry<SpireTop>({"smash", LDMATK_Smash, 30}, 70, 120, 1);
    expectFairParry<Bridge>({"jab", Revor_ATK_Tase, 30}, 10, 50);
    expectFairParry<Bridge>({"roller", Revor_ATK_Smash, 30}, 10, 50);
    expectFairParry<Bridge>({"ball", Revor_ATK_Shot, 30}, 0, 30);
    expectFairParry<Bridge>({"drone", Revor_ATK_Lightning, 120}, 16, 70, 14);
}

template <class Fight>
void dieAndRestart(Fight& fight) {
    player().HP = 0;
    fight.awaitNextRoom(2000);
}

TEST(BossFights, ADeathRestartsVavezirovInThePhaseThatSheHadReached) {
    SpireTop fight;
    markStart(spawn<Zone>(player().x, player().y));
    fight.fightUntil([&] { return fight.boss().HP < 40; });
    dieAndRestart(fight);
    fight.runUntil([&] { return fight.boss().attackScript == LDMATK_Shout; });
    EXPECT_FALSE(any<oBossIntro>());
    EXPECT_EQ(fight.boss().HP, 60);

    fight.fightUntil([&] { return fight.boss().enraged() && fight.boss().HP < 150; });
    const Real timeAtSwitch = game().checkpointPhase2Time;
    dieAndRestart(fight);
    fight.runUntil([&] { return fight.boss().enraged(); }, 60);
    EXPECT_EQ(fight.boss().HP, 170);
    EXPECT_EQ(fight.boss().opacity, 1);
    EXPECT_NEAR(the<oLevelTimer>().elapsedTime.value(), timeAtSwitch.value(), 40'000);

    fight.fightUntil([] { return !any<oArena>(); });
    expectPlayGoesOn(fight);
}

TEST(BossFights, ADeathRestartsRevorFromTheBeginning) {
    Bridge fight;
    const Sprite duskSky = findLayer("Sky")->background;
    for (const Real downTo : {250, 100}) {
        fight.fightUntil([&] { return fight.boss().HP < downTo; });
        dieAndRestart(fight);
        EXPECT_EQ(player().x, 160);
        EXPECT_EQ(fight.ready().HP, 300);
        EXPECT_FALSE(fight.boss().inPinch());
        EXPECT_EQ(findLayer("Sky")->background, duskSky);
    }
    fight.fightUntil([] { return player().atGoal; });
}

}  // namespace
}  // namespace qp
