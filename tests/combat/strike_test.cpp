/*
 * Tests the arithmetic of a single hit: damage, wear on the target, hitstop, REZ and combo. No
 * move is played. The strike() helper puts her in the attack state and applies one set of numbers
 * through a large mask, and the results are read at once without running a frame. The targets
 * already hit are remembered between strikes, so a test that wants to hit the same one twice calls
 * clearEnemiesHit() first.
 */
#include "combat/dojo.h"

namespace qp {
namespace {

void strike(Dojo& dojo, const Strike& numbers) {
    dojo.pyxa.state = PLAYER_STATE_ATTACK;
    dojo.pyxa.hitstopIgnore = true;
    BorrowedAttack(dojo.pyxa, dojo.pyxa).strike(sHitMaskLarge, numbers);
}

// With these values a strike of 10 deals 165, ten times the 16.5 that a target resisting momentum
// takes.
void giveMomentum(Player& pyxa) {
    pyxa.momentumFrames = 10;
    pyxa.storedMomentum = 13;
    pyxa.momentumBonus = 9;
}

TEST(Strike, DamageBreakAndHitstopFollowTheKindOfHit) {
    struct Case {
        const char* name;
        Real rez;
        void (*prepare)(Player&);
        Real damage, breakDamage, hitstop;
        CritLevel level;
    };
    const auto plain = [](Player&) {};
    const auto breaking = [](Player& pyxa) { pyxa.breakAttack = true; };
    const auto countering = [](Player& pyxa) { pyxa.breakAttack = pyxa.dashCounter = true; };
    // Every row strikes for 10 with a break damage of 1, so the differences come from her state
    // alone. A light hit deals half, 5. A counter deals 10 x 1.65 = 16.5, and full REZ adds
    // another quarter, 20.625. A stale move at full REZ falls back to the plain light numbers, and
    // a rapid one keeps its damage but has a quarter of the hitstop, 8.25 / 4 = 2.0625.
    const Case cases[] = {
        {"light", 0, plain, 5, 1, 8.25, CRIT_LEVEL_NORMAL},
        {"light at full REZ", 100, plain, 15.5, 3, 16.5825, CRIT_LEVEL_MAXCRIT},
        {"stale at full REZ", 100, [](Player& pyxa) { pyxa.rezFactor = 0; }, 5, 1, 8.25, CRIT_LEVEL_NORMAL},
        {"rapid", 0, [](Player& pyxa) { pyxa.attackStage = 3; }, 5, 1, 2.0625, CRIT_LEVEL_NORMAL},
        {"exact", 100, [](Player& pyxa) { pyxa.setDamage = true; }, 10, 3, 11.5, CRIT_LEVEL_NORMAL},
        {"break", 100, breaking, 10, 1, 14.075, CRIT_LEVEL_NORMAL},
        {"cheap break", 0, [](Player& pyxa) { pyxa.breakAttack = true, pyxa.batkCost = 1; }, 6.5, 1, 11.68625,
         CRIT_LEVEL_NORMAL},
        {"counter", 0, countering, 16.5, 2, 20.162375, CRIT_LEVEL_MAXCRIT},
        {"counter at full REZ", 100, countering, 20.625, 2, 23.25921875, CRIT_LEVEL_COUNTER},
        {"momentum", 0, giveMomentum, 165, 55, 5.708175, CRIT_LEVEL_CRIT},
        {"hyper crit", 100, [](Player& pyxa) { pyxa.form = PLAYER_FORM_HYPER; }, 10, 1, 12.65, CRIT_LEVEL_CRIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dojo dojo;
        Dummy& target = dojo.dummy();
        dojo.pyxa.rezPercent = c.rez;
        // Runs after the REZ is set and before the strike, so a row can override anything it
        // needs.
        c.prepare(dojo.pyxa);
        strike(dojo, {.damage = 10, .breakDamage = 1});
        EXPECT_EQ(target.lost(), c.damage);
        EXPECT_EQ(target.breakPercent, c.breakDamage);
        EXPECT_EQ(globals().hitstopFrames, c.hitstop);
        EXPECT_EQ(target.critLevel, c.level);
    }
}

TEST(Strike, ATargetThatResistsMomentumTakesThePlainDamageAlone) {
    Dojo dojo;
    Dummy &stubborn = dojo.dummy(20), &ordinary = dojo.dummy(50);
    stubborn.momentumResist = true;
    giveMomentum(dojo.pyxa);
    strike(dojo, {.damage = 10});
    EXPECT_EQ(stubborn.lost(), 16.5);
    EXPECT_EQ(ordinary.lost(), 165);

    // Without this the second strike would pass over both targets, as they count as hit already.
    clearEnemiesHit(dojo.pyxa);
    dojo.pyxa.status = PLAYER_STATUS_INVINCIBLE;
    strike(dojo, {.damage = 10});
    EXPECT_EQ(stubborn.lost(), 16.5 + 50);
}

TEST(Strike, AKnockOutDoublesTheHitstopAndPaysExtra) {
    Dojo dojo;
    dojo.dummy().HP = 10;
    dojo.dummy(60);
    strike(dojo, {.damage = 20});
    // A light strike of 20 deals 10, just enough for the target with 10 HP. Ten damage is worth
    // 11.5 frames, as in the exact row above, and the knock-out doubles that to 23.
    EXPECT_EQ(globals().hitstopFrames, 23);
    // 4.2 for each of the two targets and 2 more for the knock-out, 10.4 in all.
    EXPECT_EQ(dojo.pyxa.rezPercent, 4.2 + 2 + 4.2);
    EXPECT_EQ(dojo.pyxa.comboCount, 2);
    EXPECT_EQ(dojo.pyxa.comboTimer, 420);
}

TEST(Strike, PropsGiveNoRezHitstopOrChain) {
    Dojo dojo;
    Dummy& prop = dojo.dummy();
    prop.maxHP = prop.HP = 1;
    // Without an attack script it no longer counts as a fighting enemy.
    prop.attackScript = {};
    strike(dojo, {.damage = 10});
    EXPECT_LE(prop.HP, 0);
    EXPECT_EQ(dojo.pyxa.rezPercent, 0);
    EXPECT_FALSE(inHitstop());
    EXPECT_FALSE(dojo.pyxa.series);
}

TEST(Strike, TheTenderestWeakPointCountsForOneHitOnly) {
    Dojo dojo;
    Dummy& target = dojo.dummy();
    class_weakpoint& dull = CreateEnemyWeakpoint(target, sHitMaskSmall, 0, 1);
    class_weakpoint& tender = CreateEnemyWeakpoint(target, sHitMaskSmall, 3, 1);
    strike(dojo, {.damage = 10});
    // The halved 10 is multiplied by the better weak point's 3, giving 15. The duller one and the
    // body add nothing.
    EXPECT_EQ(target.lost(), 15);
    EXPECT_EQ(dojo.pyxa.rezPercent, 4.2 * 1.5);

    strike(dojo, {.damage = 10});  // the same swing: it finds the weak point again, but strikes nothing
    dull.intangible = tender.intangible = true;
    // The REZ earned above could make the next hit critical, and the expected 5 has to be exact.
    dojo.pyxa.rezPercent = 0;
    clearEnemiesHit(dojo.pyxa);
    strike(dojo, {.damage = 10});
    EXPECT_EQ(target.lost(), 15 + 5);
}

}  // namespace
}  // namespace qp
