// The lava titan's parts: how hits reach them, what a hit on the shoulder leaves on its rails, and the ends of their
// fights. Their attacks are played in the table of fights.
#include "bosses/lava_titan_fights.h"
#include "bosses/shots/fire_shot.h"
#include "rivals/zizu/ally.h"

namespace qp {
namespace {

// Lands a blow of `damage` on a part, as the player's attack does.
void strike(class_attackable& part, Real damage) {
    part.HP -= damage;
    part.hitThisFrame = true;
}

TEST(LavaTitan, ClawsPassOnAThirdOfTheHandEachAndThenBreak) {
    HandHall hall;
    oLavaTitan_hand& hand = hall.ready();
    oLavaTitan_claw& claw = *hand.claws[0];

    strike(claw, 20);
    hall.run();
    strike(claw, 70);
    hall.run();
    EXPECT_EQ(hand.HP, 180 - 60) << "what goes beyond its share is lost";
    EXPECT_TRUE(claw.broken());
    EXPECT_TRUE(claw.intangible);

    hand.y -= 40;
    hall.run(2);
    EXPECT_EQ(claw.y, hand.y) << "a broken claw still follows its hand";
    EXPECT_EQ(claw.animFrame, 1);

    for (const Ref<oLavaTitan_claw>& other : {hand.claws[1], hand.claws[2]}) {
        strike(*other, 60);
        hall.run();
    }
    EXPECT_LE(hand.HP, 0) << "the third claw to break ends the hand";
    hall.runUntil([&] { return !any<oLavaTitan_hand>(); }, 1200);
    hall.run();
    EXPECT_FALSE(any<oLavaTitan_claw>());
}

// Each whole claw flashes a fireball out of its tip, which goes on at a fireball's own size and homes on Pyxa.
TEST(LavaTitan, TheHandsFireballsFlashOutBigAndFlyOnAtAFireballsSize) {
    HandHall hall;
    oLavaTitan_hand& hand = hall.ready();
    strike(*hand.claws[1], 60);
    hall.run();
    hand.elapsedATKFrames = 0;
    startAttack(hand, LVA_ATK_HandSpheres);
    hall.runUntil([] { return any<oZiduzivBall>(); }, 30);
    ASSERT_EQ(countOf<oZiduzivBall>(), 2) << "none from the broken claw";
    for (const oZiduzivBall& ball : each<oZiduzivBall>()) EXPECT_EQ(ball.scaleY, 1.5);
    hall.run(3);
    for (const oZiduzivBall& ball : each<oZiduzivBall>()) {
        EXPECT_EQ(ball.scaleY, 1);
    }
}

TEST(LavaTitan, TheCorePassesEveryHitToTheHeadInFullAndIsWholeAgain) {
    HeadPit pit;
    oLavaTitan_head& head = pit.ready();
    oLavaTitan_core& core = *head.core;
    strike(core, 75);
    pit.run();
    EXPECT_EQ(core.HP, core.maxHP);
    EXPECT_EQ(head.HP, 400 - 75);
}

// The first hit throws Pyxa back to the start of the rails and scatters an orb over each column, each behind a wall
// across its rail; from two fifths down, the last column has two on different rails. The shoulder cannot be hit again
// while she is on her way.
TEST(LavaTitan, AHitOnTheShoulderStartsTheCourseOverBehindOrbs) {
    for (const double HP : {120.0, 48.0}) {
        SCOPED_TRACE(HP);
        ShoulderCourse course;
        oLavaTitan_shoulder& shoulder = course.ready();
        shoulder.HP = HP + 1;
        strike(shoulder, 1);
        course.run();
        EXPECT_EQ(shoulder.actionScript, EnemyScript(LVA_ACT_ShoulderReset));
        course.runUntil([&] { return shoulder.intangible; }, 30);  // once the hitstop of the blow is over

        const int last = countOf<oLavaTitan_shoulderOrb>();
        EXPECT_EQ(last, HP <= 0.4 * 120 ? 4 : 3);
        std::set<Real> lastColumn;
        for (const oLavaTitan_shoulderOrb& orb : each<oLavaTitan_shoulderOrb>()) {
            EXPECT_TRUE(touching<oLavaTitan_shoulderShield>(orb));
            if (orb.x == shoulder.course.railX[2]) lastColumn.insert(orb.y);
        }
        EXPECT_EQ(std::ssize(lastColumn), HP <= 0.4 * 120 ? 2 : 1);

        course.runUntil([&] { return shoulder.state == ENEMY_STATE_FREE; }, 200);
        EXPECT_EQ(player().x, shoulder.arenaLeft + 32);
        EXPECT_EQ(player().opacity, 1);
        EXPECT_EQ(player().state, PLAYER_STATE_FREE);
    }
}

TEST(LavaTitan, AWallStandsUntilTheLastOrbOnItIsBroken) {
    ShoulderCourse course;
    course.ready();
    const Real x = 3520, y = 432;
    auto& first = spawn<oLavaTitan_shoulderOrb>(x, y);
    auto& second = spawn<oLavaTitan_shoulderOrb>(x, y);
    EXPECT_EQ(countOf<oLavaTitan_shoulderShield>(), 1) << "orbs on one spot share a wall";
    const Ref<oLavaTitan_shoulderShield> wall = touching<oLavaTitan_shoulderShield>(first);

    first.HP = 0;
    course.run(2);
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->solid);
    second.stunTime = 10;
    course.run(2);
    EXPECT_FALSE(wall) << "a stunned orb bursts, and its wall goes with it";
}

// Nothing counts as an arena for a part that stands in none.
TEST(LavaTitan, APartOutsideAnyArenaWaits) {
    ShoulderCourse course;
    for (oArena& arena : each<oArena>()) destroy(arena);
    course.run();
    auto& hand = spawn<oLavaTitan_hand>(player().x + 600, player().y - 100);
    auto& head = spawn<oLavaTitan_head>(player().x + 600, player().y + 300);
    hand.attackCD = head.attackCD = 0;
    course.run(120);
    EXPECT_EQ(hand.state, ENEMY_STATE_FREE);
    EXPECT_EQ(head.state, ENEMY_STATE_FREE);
    EXPECT_FALSE(hand.bossArenaActive || head.bossArenaActive);
}

// Zizu is no enemy: the head's pit opens once the head is gone, though she stands in it.
TEST(LavaTitan, ZizuKeepsNoArenaShut) {
    HeadPit pit;
    oLavaTitan_head& head = pit.ready();
    ASSERT_TRUE(any<oZizu_ally>());
    head.HP = 0;
    pit.runUntil([] { return !any<oLavaTitan_head>(); }, 1200);
    pit.runUntil([] { return !any<oArena>(); }, 120);
    EXPECT_TRUE(any<oZizu_ally>());
}

}  // namespace
}  // namespace qp
