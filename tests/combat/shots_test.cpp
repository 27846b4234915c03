/*
 * Tests projectiles, the rings that turn them away and the stances that fire or reflect them.
 * Shots and rings are spawned directly and followed through a Ref or a count of live objects,
 * since many of the checks are about when something disappears.
 */
#include "combat/deflect_wave.h"
#include "combat/dojo.h"
#include "combat/shelved/stances.h"
#include "combat/shots/jet_shots.h"

namespace qp {
namespace {

// Spawns the shot a little ahead of her and above her centre. The Ref it returns turns false once
// the shot is gone, which is what the tests wait for.
template <class Shot>
Ref<Shot> fire(Dojo& dojo) {
    return spawn<Shot>(dojo.pyxa.x + 32, dojo.pyxa.y - 8);
}

TEST(JetShots, APelletStopsAtItsFirstTargetAndAChargedShotGoesThrough) {
    Dojo dojo;
    dojo.earnNoRez();
    const Real home = dojo.pyxa.x;
    Dummy &near = dojo.dummy(150), &far = dojo.dummy(350);
    const Ref<oJetShot> pellet = fire<oJetShot>(dojo);
    dojo.runUntil([&] { return !pellet; });
    EXPECT_EQ(near.lost(), 2);
    EXPECT_EQ(far.lost(), 0);
    // Firing must not push her back.
    EXPECT_EQ(dojo.pyxa.x, home);

    near.damageTaken = 0;
    const Ref<oJetShot> blocked = fire<oJetShot>(dojo);
    dojo.runUntil([&] { return !blocked; });
    EXPECT_TRUE(soundIsPlaying(snBlock));

    fire<oJetChargeShot>(dojo);
    dojo.runUntil([&] { return far.lost() > 0; });
    // The charged shot passes the near target, which now takes no damage at all, and deals 24.75
    // to the far one. It borrows the counter's factor of 1.65 but must not leave her own
    // dashCounter flag set.
    EXPECT_EQ(far.lost(), 15 * 1.65);
    EXPECT_FALSE(dojo.pyxa.dashCounter);
}

TEST(JetShots, ACriticalPelletBurstsIntoMissilesThatFindAnEnemy) {
    Dojo dojo;
    const Dummy& target = dojo.dummy(-200, -100);
    const Ref<oJetShotCrit> pellet = fire<oJetShotCrit>(dojo);
    destroy(pellet);
    EXPECT_EQ(countOf<oJetMissile>(), 2);
    dojo.runUntil([] { return !any<oJetMissile>(); });
    // Two missiles share 0.35, so each deals 0.175.
    EXPECT_EQ(target.lost(), 2 * 0.35 / 2);
}

TEST(JetShots, TheBoostRingTurnsShotsIntoMissilesAndWearsEnemiesDown) {
    Dojo dojo;
    Dummy& target = dojo.dummy(-40);
    target.breakPercent = 50;
    dojo.incomingShot(60);
    spawn<oJetDeflectWave>(dojo.pyxa.x, dojo.pyxa.y);
    dojo.run(8);
    EXPECT_FALSE(any<oBullet>());
    EXPECT_EQ(countOf<oJetMissile>(), 1);
    EXPECT_EQ(dojo.pyxa.rezPercent, 1);
    EXPECT_GT(target.stunTime, 0);
}

TEST(DeflectWave, BurstsShotsAndCannotBeRaisedAgainForThirtyFrames) {
    Dojo dojo;
    // A wave spawned too early does not survive its own creation, and exists() reports that.
    const auto raise = [&] { return spawn<oDeflectWave>(dojo.pyxa.x, dojo.pyxa.y).exists(); };
    dojo.incomingShot(60);
    EXPECT_TRUE(raise());
    dojo.runUntil([] { return !any<oDeflectWave>(); });
    EXPECT_FALSE(any<oBullet>());
    dojo.run(29);
    // The refused try does not start the wait again: one frame later, the thirtieth, a wave can be
    // raised.
    EXPECT_FALSE(raise());
    dojo.run();
    EXPECT_TRUE(raise());
}

TEST(Stances, AnUnlockedStanceCanBeEnteredAndItsShotsHurt) {
    Dojo dojo;
    // Checked before the fire form is unlocked, because both calls have to return false here.
    EXPECT_FALSE(unlockForm(PLAYER_FORM_HYPER) || anyFormsUnlocked());
    EXPECT_TRUE(unlockForm(PLAYER_FORM_FIRE));
    dojo.pyxa.formCD = 0;
    // The key states are written by hand and read by the call below without a frame in between.
    dojo.pyxa.key_form_hold = dojo.pyxa.key_left = true;
    PlayerFormChecks(dojo.pyxa);
    EXPECT_EQ(dojo.pyxa.form, PLAYER_FORM_FIRE);

    const Dummy& target = dojo.dummy(200);
    dojo.tap(heavyKey);
    dojo.finishMove();
    EXPECT_GE(target.lost(), 1.25);
}

TEST(Stances, TheShieldMirrorReturnsAShot) {
    Dojo dojo;
    // The target stands beyond the shot, on the same side, so it is hurt only if the shot is sent
    // back.
    const Dummy& target = dojo.dummy(250);
    dojo.incomingShot(80);
    startMove(dojo.pyxa, shieldMirrorStance);
    dojo.pyxa.breakAttack = true;
    dojo.runUntil([&] { return target.lost() > 0; }, 60);
    EXPECT_EQ(target.lost(), 5);
}

}  // namespace
}  // namespace qp
