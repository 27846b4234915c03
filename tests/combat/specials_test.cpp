/*
 * Tests the big set pieces: the burst at full REZ, the transformation, the hyper counter with and
 * without its cut-in, the ultimate and the charging of REZ from nodes. Each test prepares the
 * meter, form or nodes that the move asks for, triggers it and then steps to known frames, because
 * these moves strike many times and may hold the whole game still. Meters and nodes are compared
 * afterwards, since paying the right price is part of the move.
 */
#include "combat/dojo.h"
#include "combat/specials/alt_breaker.h"

namespace qp {
namespace {

TEST(Burst, TheHitThatFillsTheMeterBlastsEverythingAroundHerOnce) {
    Dojo dojo;
    dojo.dummy();
    const Dummy& behind = dojo.dummy(-120);
    // Both values are set so that the burst does not go off yet. The jab's 4.2 then takes the
    // meter from 99.5 past 100.
    dojo.pyxa.rezPercent = dojo.pyxa.lastRezPercent = 99.5;
    dojo.tap(punchKey);
    dojo.runUntil([&] { return dojo.isIn(BATK_Maxout); });
    dojo.runToMoveFrame(16);
    EXPECT_GT(behind.stunTime, 0);
    dojo.finishMove();
    EXPECT_EQ(behind.lost(), 20);
}

TEST(Burst, OnTheTitleScreenItEndsInADashToTheMenu) {
    Dojo dojo({.room = Room::start});
    const Dummy& farOff = dojo.dummy(500);
    // Only the current value is set, not lastRezPercent as in fillRez(), so the meter is seen to
    // jump to full and the burst follows.
    dojo.pyxa.rezPercent = 100;
    dojo.runUntil([&] { return dojo.isIn(SPATK_StartScreen); }, 120);
    EXPECT_GT(farOff.lost(), 0);
    dojo.runToMoveFrame(76);
    EXPECT_TRUE(any<oTrans>());
}

TEST(Transformation, RisesThenScoursTheScreenSixTimesThroughAnyDefence) {
    Dojo dojo;
    Dummy &ghost = dojo.dummy(300), &exempt = dojo.dummy(-300);
    // Ordinary intangibility does not protect from this move; ultimateIntangible does.
    ghost.intangible = exempt.ultimateIntangible = true;
    const Real floorY = dojo.pyxa.y;
    dojo.pyxa.hyperFormUnlock = true;
    dojo.pyxa.nodes = 100;
    dojo.hold(Key::Up);
    dojo.hold(formKey);
    dojo.runUntil([&] { return dojo.isIn(EXATK_Transform); }, 3);
    // In the hyper form a held form key charges the ultimate, so it is let go before the form is
    // reached.
    dojo.release(formKey);

    dojo.runUntil([&] { return dojo.pyxa.hyperForm(); });
    EXPECT_EQ(dojo.pyxa.y, floorY - 160);
    dojo.finishMove();
    // Six strikes: 15 for the first and 30 for each of the other five, 165 in all.
    EXPECT_EQ(ghost.lost(), 15 + 5 * 30) << "the form fills her REZ after the first strike, which is thus no crit";
    EXPECT_TRUE(ghost.intangible);
    EXPECT_EQ(exempt.lost(), 0);
}

void counterInHyperForm(Dojo& dojo, bool withCutIn) {
    dojo.pyxa.forceDodge = true;
    dojo.run(15);
    dojo.pyxa.hyperSpecialCounter = withCutIn;
    // Seeded right before the punch, so that the 15 frames above cannot use up any of the rolls.
    dojo.random = Random(1);  // dice that do not roll the cut-in by themselves
    dojo.tap(punchKey);
}

TEST(HyperCounter, StrikesTwentyFiveTimesAndOnceMore) {
    Dojo dojo;
    dojo.goHyper();
    Dummy &target = dojo.dummy(300), &immune = dojo.dummy(-300);
    immune.timestopVuln = false;
    counterInHyperForm(dojo, false);
    ASSERT_TRUE(dojo.isIn(EXATK_Counter));

    std::vector<Real> hits = dojo.finishMove(target);
    // finishMove() merges hits that fall on one frame, so 26 entries also mean 26 separate frames:
    // 25 of 5 damage and a last one of 15, together 140.
    ASSERT_EQ(hits.size(), 26);
    EXPECT_EQ(target.lost(), 25 * 5 + 15);
    EXPECT_EQ(immune.lost(), 0);
    EXPECT_LE(globals().hitstopFrames, 4);
}

TEST(HyperCounter, TheCutInHoldsTheGameDestroysEverythingAndGivesTheGameBack) {
    Dojo dojo;
    dojo.goHyper();
    const Ref<Dummy> target = dojo.dummy(300);
    // It takes no damage from ordinary hits, so its end below can only come from the cut-in's own
    // way of destroying enemies.
    target->damageTaken = 0;
    counterInHyperForm(dojo, true);
    dojo.runUntil([] { return any<oAltBreaker>(); }, 25);

    // Nothing is hurt through frame 184 after the first 30; the next one, the 185th, destroys the
    // target. The cut-in runs to 333, which leaves 148 frames, and her own move has only reached
    // frame 21 by then.
    dojo.run(30 + 184);
    EXPECT_FALSE(game().canPause);
    EXPECT_EQ(target->lost(), 0);
    dojo.run();
    EXPECT_LT(target->HP, 0);
    EXPECT_EQ(dojo.runUntil([] { return !any<oAltBreaker>(); }), 333 - 185);
    EXPECT_EQ(dojo.pyxa.elapsedATKFrames, 21);

    dojo.finishMove();
    dojo.run(90);
    EXPECT_FALSE(target);
    EXPECT_TRUE(game().canPause);
    EXPECT_FALSE(inHitstop() || screenIsShaded());
}

// Letting go of the key is what fires the ultimate, so the last frame runs after the release.
void chargeUltimate(Dojo& dojo, int frames) {
    dojo.hold(formKey);
    dojo.run(frames);
    dojo.release(formKey);
    dojo.run();
}

TEST(Ultimate, NeedsAFullChargeBurnsWhatIsAheadAndLeavesHalfTheMeter) {
    Dojo dojo;
    dojo.pyxa.canUltimate = true;
    dojo.fillRez();
    Dummy &ahead = dojo.dummy(400), &wounded = dojo.dummy(250), &behind = dojo.dummy(-300);
    wounded.HP = 150;

    chargeUltimate(dojo, 48);
    EXPECT_EQ(dojo.pyxa.state, PLAYER_STATE_FREE);
    // The short charge is lost completely, so the second try starts from nothing.
    EXPECT_EQ(dojo.pyxa.overChargePercent, 0);

    chargeUltimate(dojo, 50);
    ASSERT_TRUE(dojo.isIn(UATK_ResonanceBreaker));
    dojo.runToMoveFrame(50);
    // No strike has landed yet, so the list taken from here on holds all of them.
    EXPECT_EQ(ahead.lost(), 0);
    const std::vector<Real> hits = dojo.finishMove(ahead);
    EXPECT_EQ(hits, std::vector<Real>(14, 4));
    // It is struck 14 times as well: once for 4 and 13 times for 5.4, 74.2 in all, which leaves
    // 75.8.
    EXPECT_EQ(wounded.HP, 150 - 13 * 5.4 - 4) << "the strike that stuns it deals plain damage";
    EXPECT_EQ(behind.lost(), 0);
    EXPECT_EQ(dojo.pyxa.rezPercent, 50);
}

TEST(Ultimate, InTheHyperFormCostsFiftyNodesInstead) {
    Dojo dojo;
    dojo.goHyper();
    const Dummy& target = dojo.dummy(400);
    chargeUltimate(dojo, 20);
    // Read after the charge, because the price is taken on the frame that follows.
    const Real nodes = dojo.pyxa.nodes;
    dojo.run();
    EXPECT_NEAR((nodes - dojo.pyxa.nodes).value(), 50, 1);
    EXPECT_EQ(dojo.finishMove(target).front(), 20);
    EXPECT_EQ(dojo.pyxa.rezPercent, 100);
}

TEST(RezCharge, TurnsNodesIntoRezUntilTheyRunOut) {
    Dojo dojo;
    dojo.pyxa.rezChargeUnlock = true;
    dojo.pyxa.nodes = 5;
    dojo.hold(formKey);
    dojo.run(2);
    EXPECT_TRUE(inGimmick(dojo.pyxa, ResonancePerkCharge));
    EXPECT_EQ(dojo.pyxa.rezPercent, 1);
    // The form key is still held; the charge ends by itself when the nodes are gone, each of the
    // five having given 1 REZ.
    dojo.runUntil([&] { return dojo.pyxa.state == PLAYER_STATE_FREE; });
    EXPECT_EQ(dojo.pyxa.rezPercent, 5);
    EXPECT_EQ(dojo.pyxa.nodes, 0);
}

}  // namespace
}  // namespace qp
