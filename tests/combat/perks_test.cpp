/*
 * Tests the moves and effects that come with unlocked perks, from the spin dive to the grind
 * boost. The perk moves start from key presses once their unlock flag is set, and the tests then
 * follow speed, damage and frame counts. Dummies have no gravity and stay where they are put, so
 * whether one is placed before or after the lift decides if it waits at floor level or in the air.
 */
#include "combat/dojo.h"
#include "combat/perks/sun_orb.h"
#include "combat/shots/jet_shots.h"

namespace qp {
namespace {

// Call this in the air with downJumpUnlock set: Down and jump begin the charge, and letting go of
// Down starts the spin. A failed ASSERT leaves only this helper, and the calling test goes on.
void diveFromTheAir(Dojo& dojo) {
    dojo.hold(Key::Down);
    dojo.tap(jumpKey);
    ASSERT_TRUE(dojo.isIn(SPATK_MeteorSpinCharge));
    dojo.release(Key::Down);
    dojo.run();
    ASSERT_TRUE(dojo.isIn(SPATK_MeteorSpin));
}

TEST(MeteorSpin, DivesRollsThroughEnemiesBouncesOffWallsAndBrakes) {
    Dojo dojo;
    dojo.pyxa.downJumpUnlock = true;
    // Placed before the lift, so it stands at floor level in the path of the roll.
    const Dummy& target = dojo.dummy(300);
    dojo.lift(150);
    diveFromTheAir(dojo);

    dojo.runUntil([&] { return target.lost() > 0; });
    EXPECT_EQ(target.lost(), 7);
    EXPECT_EQ(globals().hitstopFrames, 5);
    dojo.runUntil([&] { return dojo.pyxa.velX < 0; });
    EXPECT_EQ(dojo.pyxa.velX, -21);

    dojo.hold(Key::Right);
    // Holding right brakes the roll to the left. Ten slowdowns bring 21 to about 7.3 and the
    // eleventh to about 6.6.
    EXPECT_EQ(dojo.finishMove(), 3 + 11) << "21 x 0.9 ^ 11 is below a walk";
}

TEST(MeteorSpin, BouncesOffAWallOnTheLeftToo) {
    Dojo dojo;
    dojo.pyxa.downJumpUnlock = true;
    dojo.pyxa.face(-1);
    dojo.lift(150);
    diveFromTheAir(dojo);
    // She has to be seen rolling left first, so that the later speed to the right can only be a
    // turn.
    dojo.runUntil([&] { return dojo.pyxa.velX < 0; });
    dojo.runUntil([&] { return dojo.pyxa.velX > 0; }, 60);
    EXPECT_TRUE(dojo.isIn(SPATK_MeteorSpin));
}

TEST(MeteorSpin, ADiveBouncesOffWhatItHitsAndADashBurstsInAnyDirection) {
    Dojo dojo;
    dojo.pyxa.downJumpUnlock = true;
    const Dummy& target = dojo.dummy(0);
    dojo.lift(250);
    diveFromTheAir(dojo);
    dojo.runUntil([&] { return target.lost() > 0; });
    EXPECT_LT(dojo.pyxa.velY, -10);

    dojo.run(10);
    dojo.hold(Key::Left);
    dojo.tap(dashKey);
    EXPECT_TRUE(dojo.isIn(SPATK_MeteorSpin));
    EXPECT_EQ(dojo.pyxa.velX, -23);
    EXPECT_EQ(dojo.pyxa.dashes, 1);
}

TEST(OrbitalMirror, SendsAShotAtTheNearestEnemyOncePerJump) {
    Dojo dojo;
    dojo.pyxa.hoverJumpUnlock = true;
    dojo.earnNoRez();
    const Dummy& target = dojo.dummy(-200, -60);
    dojo.lift(250);
    const Ref<oBullet> shot = dojo.incomingShot(70);
    dojo.hold(jumpKey);
    dojo.run();
    ASSERT_TRUE(dojo.isIn(SPATK_OrbitalMirror));
    dojo.runUntil([&] { return !shot; }, 16);
    // This 1 REZ for the caught shot arrives although attackRezCoeff is 0.
    EXPECT_EQ(dojo.pyxa.rezPercent, 1);
    dojo.finishMove();
    // The key has to come up for a frame so that the next tap is a fresh press. It still gives no
    // second mirror, as she has not landed since the first.
    dojo.release(jumpKey);
    dojo.run();

    dojo.tap(jumpKey);
    EXPECT_FALSE(dojo.isIn(SPATK_OrbitalMirror));
    dojo.runUntil([&] { return target.lost() > 0; }, 30);
    EXPECT_EQ(target.lost(), 2);
    EXPECT_EQ(dojo.pyxa.HP, 4);
}

TEST(SunOrb, GrowsWhileHeldSpeedsUpInFlightAndExplodes) {
    Dojo dojo;
    dojo.pyxa.solarStingUnlock = true;
    dojo.hold(heavyKey);
    dojo.run();
    ASSERT_TRUE(dojo.isIn(SPATK_SolarSting));
    EXPECT_EQ(dojo.finishMove(), 91);

    const Ref<oSolarSting> orb = first<oSolarSting>();
    // Copied now because the orb is gone by the time the damage is checked. At a power of 2 the
    // sum below would be 11.5.
    const Real power = orb->coeff;
    EXPECT_NEAR(power.value(), 2, 0.05);
    dojo.runUntil([&] { return orb->activeFrame == 58; });
    EXPECT_EQ(orb->baseSpeed, 9);
    Dummy& target = spawn<Dummy>(orb->x + 20, orb->y);
    target.breakResist = 0;
    dojo.run(4);
    EXPECT_FALSE(orb);
    EXPECT_EQ(target.lost(), power * (0.75 + 5));
}

TEST(SunOrb, IsLostIfTheMoveIsInterrupted) {
    Dojo dojo;
    dojo.pyxa.solarStingUnlock = true;
    dojo.hold(heavyKey);
    dojo.runUntil([] { return any<oSolarSting>(); });
    PlayerAttackReset(dojo.pyxa);
    dojo.run();
    EXPECT_FALSE(any<oSolarSting>());
}

TEST(GrindBoost, DealsExactDamage) {
    Dojo dojo;
    // Full REZ would raise a hit that can be critical, so an even 25 shows that the boost ignores
    // it.
    dojo.fillRez();
    const Dummy& target = dojo.dummy();
    dojo.pyxa.grindBoostFrames = 30;
    dojo.run();
    EXPECT_EQ(target.lost(), 25);
}

}  // namespace
}  // namespace qp
