/*
 * Arms or fires each kind of enemy attack in a small street and steps it frame by frame: hitboxes,
 * danger marks, bullets, lasers and explosions. The checks cover how long an attack lasts, whom it
 * hurts and what becomes of it when its owner dies. Many objects are held by Ref, which turns
 * false once the object is destroyed, so a test can ask about something that is gone.
 */
#include "art/enemies/shots.h"
#include "support/fight.h"

namespace qp {
namespace {

TEST(EnemyHitbox, LastsAsLongAsTheAttackUnlessItIsAHazardBox) {
    for (const bool hazardBox : {false, true}) {
        Street street;
        PlainEnemy& enemy = street.target(200);
        enemy.state = ENEMY_STATE_ATTACK;
        armBlow(enemy, {.hitMask = sEnemy_idle, .parryMask = sEnemy_idle, .hazardBox = hazardBox});
        // Moved after arming, so the hitbox check below proves that it follows its enemy.
        enemy.x += 20;
        street.run();
        ASSERT_TRUE(enemy.hitbox && enemy.parryZone);
        EXPECT_EQ(enemy.hitbox->x, enemy.x);
        EXPECT_EQ(enemy.parryZone->attackDamage, 0);

        enemy.state = ENEMY_STATE_FREE;
        street.run();
        // The two boxes are the hitbox and the parry zone. Hazard boxes outlive the attack state,
        // but not the enemy, as the next step shows.
        EXPECT_EQ(countOf<AttackBox>(), hazardBox ? 2 : 0);

        destroy(enemy);
        street.run();
        EXPECT_FALSE(any<AttackBox>());
    }
}

TEST(Telegraph, NarrowsCountsItsFramesAndDiesWithItsTarget) {
    Street street;
    PlainEnemy& enemy = street.target();
    const Ref<oDangerRect> band = CreateDangerRect(enemy, 0, 0, 100, 64, 0, 60);
    // A duration of zero has to give a height of zero on the first step.
    const Ref<oDangerRect> instant = CreateDangerRect(enemy, 0, 0, 100, 64, 0, 0);
    const Ref<oDangerCircle> circle = CreateDangerCircle(enemy, 0, 0, 96, 100, enemy, 5, 0);
    instant->step();
    EXPECT_EQ(instant->scaleY, 0);

    street.run(31);
    EXPECT_EQ(drawnHeight(*band), 32);
    EXPECT_EQ(circle->x, enemy.x + 5);

    destroy(enemy);
    // The band was not given the enemy to follow, so it runs out its own time: 31 frames and 30
    // more. The circle was, and has gone by then.
    EXPECT_EQ(street.runUntil([&] { return !band; }), 30);
    EXPECT_FALSE(circle);
}

TEST(Bullet, HurtsThePlayerOnceAndStopsAtWallsUnlessToldNotTo) {
    Street street;
    oPlayer& pyxa = player();
    const Ref<oBullet> atHer = ShootBullet(pyxa, pyxa.x + 100, pyxa.y, sBullet, 180, 9, 1);
    const Ref<oBullet> atWall = ShootBullet(pyxa, 100, 100, sBullet, 180, 9, 1);
    // Same start, angle and speed as the shot above, so only the wall rule can tell them apart.
    const Ref<oBullet> ghost = ShootBullet_NoCollide(pyxa, 100, 100, sBullet, 180, 9, 1);

    street.runUntil([&] { return !atHer && !atWall; }, 60);
    EXPECT_EQ(pyxa.HP, 3);
    EXPECT_TRUE(ghost);
}

// Out of view it wears out three times as fast; how far out that begins goes by its size, not by the way it flies.
TEST(Bullet, WearsOutAlikeJustOutOfViewWhicheverWayItFaces) {
    const Real margin = 32 + (info(sBullet).width + info(sBullet).height) / 2 + info(sBullet).width;
    for (const Real gap : {margin - 6, margin + 6}) {
        for (const int facing : {1, -1}) {
            Street street;
            const oCamera& eye = camera();
            oBullet& shot = ShootBullet(player(), 0, eye.y, sBullet, 0, 0, 1);
            shot.facingDir = facing;
            shot.scaleX = facing;
            // Puts the left edge of its box gap pixels past the right edge of the view. The shot
            // still stands at x 0, so box().left is the edge's offset from its origin; scaleX must
            // be set first, because flipping moves that edge.
            shot.x = eye.x + eye.view_w_half + gap - shot.box().left;
            const Real before = shot.timer;
            shot.step();
            EXPECT_EQ(before - shot.timer, gap < margin ? 1 : 3) << gap.value() << " px out, facing " << facing;
        }
    }
}

TEST(Laser, SweepsHurtsForItsDurationAndReportsToItsAttacker) {
    Street street;
    PlainEnemy& enemy = street.target(200);
    const Ref<oLaser> sweeping = ShootLaser(enemy, 100, -100, sLaser, 90, 1);
    sweeping->angTo = 180;
    sweeping->duration = 12;
    street.run();
    // One frame turns it 18 degrees, a fifth of the 90 to go. An even sweep over 12 frames would
    // turn 7.5.
    EXPECT_EQ(sweeping->rotation, 108);
    street.run(11);
    EXPECT_EQ(sweeping->attackDamage, 1);
    street.run();
    // Frame 13 is the first past the duration: the beam stops hurting at once but is still there,
    // at half its width.
    EXPECT_EQ(sweeping->attackDamage, 0);
    EXPECT_EQ(sweeping->scaleX, 0.5);

    ShootLaser(enemy, enemy.x, enemy.y, sLaser, 270, 1).attacker = enemy;
    street.runUntil([] { return !any<oLaser>(); });
    EXPECT_TRUE(enemy.playerHit);
}

TEST(Explosion, StrikesEachEnemyOnceAndTwiceAsHardIfItBreaksIt) {
    for (const Real meter : {0, 60}) {
        Street street;
        PlainEnemy& enemy = street.target(1);
        setHealth(enemy, 100);
        setWeight(enemy, 0);
        enemy.breakPercent = meter;
        createExplosion(enemy, enemy.x, enemy.y, sExplosion, {.size = 3, .damageEnemy = true});
        street.runUntil([] { return !any<Explosion>(); });

        // A blast costs 20. With the meter at 60 it also breaks the enemy and costs 40. Waiting
        // until the explosion is gone shows that it does not strike again.
        EXPECT_EQ(enemy.HP, meter > 0 ? 60 : 80);
        EXPECT_EQ(enemy.stunTime > 0, meter > 0);
        EXPECT_EQ(player().HP, 4);
    }
}

TEST(Explosion, LeavesABeatenBossToItsOwnKO) {
    Street street;
    const Ref<PlainEnemy> boss = street.target(200), minion = street.target(200);
    // Both have 20 health, just what the blast takes. With deadOverride the boss enters its dead
    // state and stays, while the minion is destroyed.
    boss->deadOverride = true;
    createExplosion(*boss, boss->x, boss->y, sExplosion, {.damageEnemy = true});
    street.run(2);

    EXPECT_FALSE(minion);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->state, ENEMY_STATE_DEAD);
}

TEST(Explosion, ASpecialBlastSparesTheBeatenAndThrowsNobodyItBreaks) {
    Street street;
    PlainEnemy &beaten = street.target(200), &open = street.target(200);
    beaten.state = ENEMY_STATE_DEAD;
    beaten.deadOverride = true;
    setHealth(open, 100);
    open.breakPercent = 60;
    const Real standing = open.x;
    createExplosionSpecial(open, open.x, open.y, sExplosion, {.size = 3, .damageEnemy = true});
    street.runUntil([] { return !any<Explosion>(); });

    EXPECT_EQ(beaten.HP, 20);
    // The second 20 is the doubling for a break.
    EXPECT_EQ(open.HP, 100 - 20 - 20);
    EXPECT_GT(open.stunTime, 0);
    EXPECT_EQ(open.x, standing) << "not thrown";
}

}  // namespace
}  // namespace qp
