// Deradu's brute: what the table of fights does not look into.
#include <set>

#include "art/bosses/deradu/brute.h"
#include "bosses/arenas.h"
#include "dialogue/talk.h"
#include "enemies/attacks/laser.h"
#include "rivals/soma/ground_spike.h"
#include "ui/bindings.h"

namespace qp {
namespace {

// Whatever she draws, she never makes the same attack twice running, and she draws all three.
TEST(DeraduHangar, NeverRepeatsAnAttack) {
    DeraduHangar hangar(3);
    hangar.ready();
    const std::vector<EnemyScript> seen = hangar.attacksStarted(24);
    ASSERT_GE(seen.size(), 24U);
    EXPECT_EQ(std::ranges::adjacent_find(seen), seen.end());
    for (const EnemyScript attack : {FRA1_ATK_Punch, FRA1_ATK_Dash, FRA1_ATK_Stomp}) {
        EXPECT_NE(std::ranges::find(seen, attack), seen.end()) << attack.name();
    }
}

// A fist strikes whatever point it has locked on to, level with it, straight below it or aslant, and is then a
// thing to parry; it hurts only in its first active steps.
TEST(DeraduHangar, FistStrikesAnyPointItLockedOn) {
    struct Case {
        std::string_view name;
        Real dx, dy;
    };
    for (const Case& strike : {Case{"level", 300, 0}, Case{"straight below", 0, 200}, Case{"aslant", -240, 160}}) {
        SCOPED_TRACE(strike.name);
        DeraduHangar hangar;
        oDeraduP1& deradu = hangar.ready();
        hangar.provoke(FRA1_ATK_Punch, 300);
        hangar.runUntil([&] { return any<oDeraduP1_Fist>() && !the<oDeraduP1_Fist>().aimable; }, 80);
        oDeraduP1_Fist& fist = the<oDeraduP1_Fist>();
        fist.xTarg = fist.x + strike.dx;
        fist.yTarg = fist.y + strike.dy;
        runUnhurt(
            hangar, [&] { return fist.active && fist.elapsedATKFrames >= 1; }, 20);
        EXPECT_TRUE(fist.attackDone);
        EXPECT_EQ(fist.x, fist.xTarg);
        EXPECT_EQ(fist.y, fist.yTarg);
        EXPECT_GT(fist.attackDamage, 0);
        EXPECT_TRUE(fist.parryZone);
        EXPECT_FALSE(fist.intangible);
        hangar.runUntil([&] { return fist.elapsedATKFrames >= oDeraduP1_Fist::harmless; }, 20);
        EXPECT_EQ(fist.attackDamage, 0) << "harmless once it has stood there a while";
        EXPECT_LT(deradu.elapsedATKFrames, 104);
    }
}

// The punch's fist aims at Pyxa through a point no farther than its range, and is gone by the punch's end.
TEST(DeraduHangar, PunchAimsWithinRangeAndTakesItsFistAlong) {
    DeraduHangar hangar;
    hangar.ready();
    hangar.provoke(FRA1_ATK_Punch, 900);
    hangar.runUntil([] { return any<oDeraduP1_Fist>() && !the<oDeraduP1_Fist>().aimable; }, 80);
    oDeraduP1_Fist& fist = the<oDeraduP1_Fist>();
    ASSERT_GT(distanceBetween(fist.x, fist.y, player().x, player().y), oDeraduP1_Fist::range);
    EXPECT_NEAR(distanceBetween(fist.x, fist.y, fist.xTarg, fist.yTarg).value(), oDeraduP1_Fist::range.value(), 1);

    const Ref<oDeraduP1_Fist> gone = fist;
    hangar.sitOutAttack();
    EXPECT_FALSE(gone.alive());
}

// Struck as it lands or while it stands there, the fist bursts, and the punch skips to its end; left alone, it stands
// until the punch takes it back.
TEST(DeraduHangar, FistBurstsWhenStruck) {
    constexpr int never = 1000;
    std::vector<int> delays{never};
    for (int delay = 50; delay <= 80; delay += 2) delays.push_back(delay);
    int struck = 0, leftAlone = 0;
    for (const int delay : delays) {
        DeraduHangar hangar;
        oDeraduP1& deradu = hangar.ready();
        hangar.provoke(FRA1_ATK_Punch, 160);
        Real lastSeen = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Fight::protectPlayer();
            frame == delay ? hangar.tap(bindings().k_heavy2) : hangar.run();
            if (any<oDeraduP1_Fist>()) lastSeen = deradu.elapsedATKFrames;
        }
        struck += lastSeen < 100;
        leftAlone += lastSeen >= 103;
    }
    EXPECT_GE(struck, 3);
    EXPECT_GE(leftAlone, 1);
}

// Her stomp waits for the floor however high she starts it, and lands into two chains of spikes.
TEST(DeraduHangar, StompWaitsForTheFloor) {
    DeraduHangar hangar;
    oDeraduP1& deradu = hangar.ready();
    hangar.provoke(FRA1_ATK_Stomp, 200);
    bool heldInTheAir = true;
    runUnhurt(
        hangar,
        [&] {
            if (deradu.elapsedATKFrames == 60) deradu.y = deradu.arenaTopY - 600;  // far higher than she falls in time
            if (deradu.elapsedATKFrames > 96 && deradu.elapsedATKFrames < 99) heldInTheAir &= CheckGrounded(deradu);
            return deradu.elapsedATKFrames >= 99;
        },
        400);
    EXPECT_TRUE(heldInTheAir);
    EXPECT_TRUE(CheckGrounded(deradu));
    hangar.run(2);
    std::set<int> chains;
    for (const oSomaSpike2& spike : each<oSomaSpike2>()) {
        EXPECT_EQ(spike.y, deradu.arenaGroundY);
        chains.insert(toInt(spike.createDirX));
    }
    EXPECT_EQ(chains, (std::set<int>{-1, 1}));
}

// As she lands she speaks, held in her poses; read through or skipped, her words let her go with her flights between
// attacks and full cooldowns.
TEST(DeraduHangar, HerFirstWordsHoldHerUntilTheyAreOver) {
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped);
        DeraduHangar hangar;
        oDeraduP1& deradu = hangar.boss();
        hangar.runUntil(textboxIsOpen, 400);
        EXPECT_EQ(deradu.state, ENEMY_STATE_ACTION);
        EXPECT_EQ(deradu.actionScript, EnemyScript(EACT_Cutscene));
        EXPECT_EQ(deradu.sprite, sDeraduP1_smash1);
        bool shrugged = false;
        const auto free = [&] {
            shrugged |= deradu.sprite == sDeraduP1_moveB;
            return sceneIsOver() && deradu.state == ENEMY_STATE_FREE;
        };
        skipped ? skipUntil(hangar, free) : readUntil(hangar, free);
        EXPECT_EQ(shrugged, !skipped);
        EXPECT_EQ(deradu.actionScript, EnemyScript(FRA1_ACT_Move));
        EXPECT_GT(deradu.attackCD, deradu.maxAttackCD - 2);
    }
}

// Beaten, she cannot be hurt while she roars and Pyxa stands held, and forty beams rise around her, the last five
// frames before the portal; the portal then carries Pyxa on.
TEST(DeraduHangar, KOHoldsPyxaAndCarriesHerOn) {
    DeraduHangar hangar;
    oDeraduP1& deradu = hangar.ready();
    const Ref<oDeraduP1> boss = deradu;
    deradu.HP = 0;
    hangar.runUntil([&] { return deradu.actionScript == EnemyScript(FRA_KO_P1_2); }, 400);
    int beams = 0;
    const auto countNewBeams = [&] {
        for (const fx_teleportLaser& beam : each<fx_teleportLaser>()) beams += beam.active && beam.duration >= 29;
    };
    for (int frame = 0; frame < 120; ++frame) {
        hangar.run();
        countNewBeams();
    }
    EXPECT_EQ(deradu.HP, 2);
    EXPECT_TRUE(deradu.intangible);
    EXPECT_GT(player().noControlFrames, 0);

    for (int frame = 0; frame < 400 && boss.alive(); ++frame) {
        hangar.run();
        countNewBeams();
    }
    EXPECT_FALSE(boss.alive());
    EXPECT_EQ(beams, 40);
    hangar.runUntil([] { return player().x == DeraduHangar::landingX; }, 200);
    EXPECT_EQ(player().x, DeraduHangar::landingX);
}

}  // namespace
}  // namespace qp
