/*
 * Checks objects that throw the player, strike an enemy or turn a shot, mostly by the exact
 * velocity or direction they leave behind. A typical test places one object relative to her, runs
 * until that object reacts, and then compares numbers. Negative x is left and negative y is up.
 * The deflector tests instead follow what breaks it and how several share one objective.
 */
#include "combat/strike.h"
#include "enemies/enemy.h"
#include "gimmicks/bumpers/bumper.h"
#include "gimmicks/bumpers/dash_ball.h"
#include "gimmicks/bumpers/deflector.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/field.h"
#include "stage/zones/zones.h"
#include "support/fight.h"

namespace qp {
namespace {

TEST(Bumper, ThrowsHerAwayFromHerBlow) {
    struct Case {
        Key aim;
        Real atX, atY;
        Real addlX, addlY;
    };
    // She is thrown opposite to her aim. Striking up gives 10.5 downward, while striking right
    // gives 5.25 left and 5.25 up.
    for (const Case& c :
         {Case{Key::Right, 50, 0, -5.25, -5.25}, Case{Key::Up, 0, -50, 0, 10.5}, Case{Key::Down, 0, 70, 0, -10.5}}) {
        Field field;
        liftHigh(field);
        oPlayer& pyxa = field.pyxa;
        // Starts her with none, so the one dash found later must come from the bumper.
        pyxa.dashes = 0;
        const auto& bumper = spawn<oBumper>(pyxa.x + c.atX, pyxa.y + c.atY);
        field.hold(c.aim);
        field.tap(Key::Z);
        field.runUntil([&] { return bumper.shakeFrames > 0; }, 30);
        EXPECT_EQ(pyxa.addlX, c.addlX);
        EXPECT_EQ(pyxa.addlY, c.addlY);
        EXPECT_EQ(pyxa.velY, c.addlY);
        EXPECT_EQ(pyxa.dashes, 1);
        field.release(c.aim);
        field.expectFree();
    }
}

TEST(BumperBlock, FlingsHerFromItsFace) {
    Field field;
    auto& block = field.put<oBumperBlock>(0, 100);
    field.pyxa.y = block.y - 80;
    field.runUntil([&] { return block.cooldown > 0; }, 30);
    EXPECT_EQ(field.pyxa.velY, -21.3);

    // One on a wall keeps her falling, at 10 or more.
    auto& onWall = spawn<oBumperBlock>(field.pyxa.x + 30, field.pyxa.y);
    onWall.rotation = 90;
    field.pyxa.velY = 2;
    // Steps the block by hand, so no other frame work, such as gravity, touches the speeds checked
    // below.
    onWall.step();
    EXPECT_EQ(field.pyxa.velX, -21.3);
    EXPECT_EQ(field.pyxa.velY, 10);
    field.expectFree();
}

TEST(DashBall, GathersAndThenBlowsUpOnAnEnemy) {
    Street street;
    const PlainEnemy& enemy = street.target(200);
    const Ref<oDashBall> ball = spawn<oDashBall>(player().x - 100, player().y);
    street.run(20);
    // For the first 20 frames the ball must stay exactly where it began.
    EXPECT_EQ(ball->x, ball->xStart);
    street.runUntil([&] { return enemy.HP < enemy.maxHP; }, 20);
    EXPECT_FALSE(ball);
    EXPECT_EQ(player().HP, player().maxHP);
}

TEST(Deflector, BreaksOnlyByItsMeter) {
    struct Case {
        Real damage, breakDamage;
        bool buried, breaks;
    };
    // Health damage doesn't count: 500 leaves it standing. Break damage of 20 is too little and 24
    // is enough; in earth, 60 fails and 100 succeeds.
    for (const Case& c : {Case{500, 0, false, false}, Case{1, 20, false, false}, Case{1, 24, false, true},
                          Case{1, 60, true, false}, Case{1, 100, true, true}}) {
        Field field;
        if (c.buried) field.fill<oDrillZone>(100, 128, 300, 0);
        const Ref<oDeflector> block = field.put<oDeflector>(200, 64);
        field.run(2);
        BorrowedAttack(field.pyxa, *block)
            .strikeAfresh(sHitMaskSmall, {.damage = c.damage, .breakDamage = c.breakDamage});
        field.run(60);
        EXPECT_EQ(!block, c.breaks) << c.breakDamage.value();
    }
}

TEST(Deflector, TheLastToBreakCompletesItsObjective) {
    Field field;
    const Ref<zoneObjective> zone = field.fill<zoneObjective>(100, 128, 400, 0);
    auto &one = field.put<oDeflector>(150, 32), &other = field.put<oDeflector>(300, 32);
    one.destroySelf = true;
    field.run(30);
    // Losing one of two deflectors mustn't end the objective.
    ASSERT_TRUE(zone);
    other.destroySelf = true;
    field.runUntil([&] { return !zone; }, 60);
}

TEST(Deflector, TurnsAShotOnThePlayer) {
    Field field;
    field.put<oDeflector>(150, 200);
    const Ref<oBullet> shot = field.put<oBullet>(150, 100);
    shot->motionDir = 90;
    shot->baseSpeed = 6;
    // Also stops if the shot is lost, so the assertion below reports that before the shot is read.
    field.runUntil([&] { return !shot || shot->motionDir != 90; }, 30);
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->motionDir.value(), directionToPlayer(*shot).value(), 1);
}

}  // namespace
}  // namespace qp
