// What the shared table of fights does not show of the laser machines.
#include "bosses/lasers/lasers.h"
#include "bosses/arenas.h"
#include "gimmicks/gimmick.h"

namespace qp {
namespace {

using GunHall = RoomFight<oLaserBoss, Room::laserBossFight>;
using SawHall = RoomFight<oLaserBoss2, Room::laserBoss2Fight>;

// A blow on a pod, as the player's attack leaves it, and the frame in which the pod answers it.
void strike(Fight& fight, class_attackable& target, Real damage) {
    target.HP -= damage;
    target.hitThisFrame = true;
    fight.holdOff();
    for (oLaserBossPod& pod : each<oLaserBossPod>()) pod.attackCD = pod.maxAttackCD;
    fight.run();
}

std::vector<oLaserBossPod*> pods() {
    std::vector<oLaserBossPod*> all;
    for (oLaserBossPod& pod : each<oLaserBossPod>()) all.push_back(&pod);
    return all;
}

// What a pod takes reaches the machine, and the pod stays whole until 55 in all has; what lies beyond that is lost.
// The floor of 20 under the machine lasts as long as one pod does.
TEST(LaserBoss, PodsPassOnTheirDamageUpTo55AndHoldTheMachineAt20) {
    GunHall fight;
    oLaserBoss& boss = fight.ready();
    ASSERT_EQ(pods().size(), 2u);
    oLaserBossPod& first = *pods()[0];

    strike(fight, first, 30);
    EXPECT_EQ(first.HP, 55) << "whole again";
    EXPECT_EQ(boss.HP, 150);
    strike(fight, first, 40);  // only 25 of it was left to take
    EXPECT_EQ(boss.HP, 125);
    fight.run();
    EXPECT_EQ(pods().size(), 1u);
    EXPECT_TRUE(any<oLaserBossPodKO>());

    // A single blow past its share still passes on the whole of it.
    strike(fight, *pods()[0], 80);
    EXPECT_EQ(boss.HP, 70);
    fight.run();
    EXPECT_TRUE(pods().empty());
}

// While a pod remains, the machine stands at 20 whatever it takes, and each blow there chips 6 off every pod, which
// the pods pass back on; the last pod's end lifts the floor.
TEST(LaserBoss, StandsAt20WhileAPodRemainsAndChipsAtThePods) {
    GunHall fight;
    oLaserBoss& boss = fight.ready();
    boss.HP = 25;
    strike(fight, boss, 50);
    fight.run();
    EXPECT_EQ(boss.HP, 20);
    for (int blow = 0; blow < 3; ++blow) strike(fight, boss, 10);
    fight.run();
    EXPECT_EQ(boss.HP, 20);
    for (const oLaserBossPod* pod : pods()) EXPECT_EQ(pod->totalDamageTaken, 24) << "four blows down there";
    EXPECT_EQ(boss.state, ENEMY_STATE_FREE);

    while (!pods().empty()) strike(fight, *pods()[0], 55);
    strike(fight, boss, 30);
    fight.runUntil([&] { return fight.foeIsGone(); });
}

// From half health on the machine fires every half second, and its pods every second.
TEST(LaserBoss, ShortensAllCooldownsFromHalfHealth) {
    GunHall fight;
    oLaserBoss& boss = fight.ready();
    EXPECT_EQ(boss.maxAttackCD, 75);
    boss.HP = 90;
    fight.run();
    EXPECT_EQ(boss.maxAttackCD, 30);
    EXPECT_LE(boss.attackCD, 30);
    for (const oLaserBossPod* pod : pods()) {
        EXPECT_EQ(pod->maxAttackCD, 60);
        EXPECT_LE(pod->attackCD, 60);
    }
}

// An upward drill jump into either machine from below is thrown back down, at half its sideways speed and two thirds
// of its own, with at least 10 frames of hitstop.
TEST(LaserBoss, BothMachinesThrowAnUpwardDrillJumpBackDown) {
    const auto bounce = [](Fight& fight) {
        class_enemy& boss = fight.ready();
        oPlayer& pyxa = player();
        ASSERT_TRUE(startGimmick(pyxa, PlayerGimmick_Drill));
        pyxa.drillJump = true;
        pyxa.drillDirX = 0.5;
        pyxa.drillDirY = -1;
        pyxa.drillJumpSpeed = 9;
        pyxa.x = boss.x;
        pyxa.y += boss.box().bottom + 16 - pyxa.box().top;
        globals().hitstopFrames = 0;
        fight.holdOff();
        boss.step();
        EXPECT_EQ(pyxa.drillDirY, 1);
        EXPECT_EQ(pyxa.drillDirX, 0.25);
        EXPECT_EQ(pyxa.drillJumpSpeed, 9 * 0.67);
        EXPECT_GE(globals().hitstopFrames, 10);
    };
    {
        GunHall fight;
        bounce(fight);
    }
    {
        SawHall fight;
        bounce(fight);
        EXPECT_TRUE(player().iFrames);
        EXPECT_GE(player().recoveryFrames, 5);
    }
}

// Drilling or grinding into the second machine does two and a half times the damage.
TEST(LaserBoss2, TakesTwoAndAHalfTimesTheDamageFromTheDrillAndTheRail) {
    SawHall fight;
    oLaserBoss2& boss = fight.ready();
    fight.run();
    EXPECT_EQ(boss.damageTaken, 1);
    ASSERT_TRUE(startGimmick(player(), PlayerGimmick_Drill));
    fight.holdOff();
    boss.step();
    EXPECT_EQ(boss.damageTaken, 2.5);
}

// From half health on two orbs fly out from it and circle it on opposite sides, 256 px out, and go with it.
TEST(LaserBoss2, IsCircledByTwoOrbsFromHalfHealthOn) {
    SawHall fight;
    oLaserBoss2& boss = fight.ready();
    fight.run(30);
    EXPECT_FALSE(any<oLaserBossBall>());
    boss.HP = boss.maxHP / 2;
    fight.runUntil([&] {
        fight.holdOff();
        return any<oLaserBossBall>() && boss.orbList.size() == 2 && boss.orbList[0]->offset >= 256;
    });
    fight.holdOff();
    fight.run();
    const oLaserBossBall& one = *boss.orbList[0];
    const oLaserBossBall& other = *boss.orbList[1];
    EXPECT_NEAR(distanceBetween(boss.x, boss.y, one.x, one.y).value(), 256, 1);
    EXPECT_NEAR((one.x - boss.x).value(), (boss.x - other.x).value(), 1);
    EXPECT_EQ(one.size, 1.4);

    boss.HP = 0;
    fight.runUntil([&] { return !any<oLaserBossBall>(); });
}

}  // namespace
}  // namespace qp
