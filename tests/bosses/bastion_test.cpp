/*
 * Drives one boss through its fight a frame at a time and checks where it leaps, when its attacks
 * fire, where its missiles land and what its defeat leaves behind. A test builds its own world,
 * brings the boss to a free state, then calls an attack script directly or sets a field such as
 * `HP` or `stunTime` and steps on to read the result. The conditions handed to `runUntil` double
 * as hooks that pin the player or the boss's cooldown, so what they hold must be set again on
 * every check.
 */
#include "art/backgrounds/lava_line.h"
#include "bosses/arenas.h"
#include "bosses/bastion/clone.h"
#include "bosses/bastion/missile.h"
#include "bosses/bastion/stage_missile.h"
#include "core/camera/camera.h"
#include "enemies/attacks/bullet.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/wind.h"
#include "ui/bindings.h"

namespace qp {
namespace {

// Heights grow downward, so 192 is the top rail and 512 the bottom. The comparison is exact: a
// boss even a pixel off its rail counts as on none.
bool onARail(Real y) { return y == 192 || y == 352 || y == 512; }

// One missile, and the frames until it has locked on. She stays where `hold` keeps her.
oBastionMissile& launchMissile(
    Railway& fight, const std::function<void()>& hold = [] {}) {
    // Spawned directly instead of through the attack, which sends out several, so there is just
    // this one to follow.
    auto& missile = spawn<oBastionMissile>(fight.boss().x, fight.boss().y - 32);
    fight.runUntil([&] {
        hold();
        fight.holdOff();
        return missile.active;
    });
    return missile;
}

TEST(Bastion, OpensOnTheMiddleRailAndAlwaysLeapsToAnotherOne) {
    Railway fight;
    oBastion& boss = fight.ready();
    EXPECT_EQ(boss.y, 352);
    for (int i = 0; i < 12; ++i) {
        const Real before = boss.y;
        // No frame runs between the leaps, so each must have moved the boss by the time the call
        // returns.
        BAS_ACT_RailSwitch(boss);
        EXPECT_NE(boss.y, before);
        EXPECT_TRUE(onARail(boss.y)) << boss.y.value();
    }
}

// Its marker is where every leap goes. Without one it stays where it is, and fights on.
TEST(Bastion, WithoutItsMarkerItLeapsNowhere) {
    Railway fight;
    oBastion& boss = fight.ready();
    destroyAll<oBastionGoTo>();
    fight.run();
    const Real x = boss.x, y = boss.y;
    BAS_ACT_RailSwitch(boss);
    EXPECT_EQ(boss.x, x);
    EXPECT_EQ(boss.y, y);
    // Returns only once the attack has ended, which shows that the missing marker does not hang
    // the fight.
    fight.provoke(BAS_ATK_Clone, 300);
    fight.sitOutAttack();
    EXPECT_EQ(boss.y, y);
}

TEST(Bastion, AFullBreakMeterMakesItLeapAwayAndThrowsBackOneWhoRidesAtIt) {
    for (const bool cloneOut : {false, true}) {
        SCOPED_TRACE(cloneOut);
        Railway fight;
        oBastion& boss = fight.ready();
        oPlayer& pyxa = player();
        ASSERT_TRUE(PlayerIsGrinding());
        if (cloneOut) spawn<oBastionClone>(boss.x, boss.rail1Y);
        const Real railBefore = boss.y;
        pyxa.rezPercent = 0;

        // The full meter and a hit meet in the same frame. One step must empty the meter and still
        // leave the boss free, not stunned.
        boss.stunTime = 10;
        boss.hitThisFrame = true;
        fight.run();
        EXPECT_EQ(boss.stunTime, 0);
        EXPECT_EQ(boss.state, ENEMY_STATE_FREE);
        EXPECT_EQ(pyxa.rezPercent, 5);
        EXPECT_LE(pyxa.velY, -10);
        // With a copy out the boss keeps its rail, and the next check finds its cooldown still at
        // 30 or more. Without one it changes rails and the cooldown is under 30.
        EXPECT_EQ(boss.y == railBefore, cloneOut);
        EXPECT_EQ(boss.attackCD < 30, !cloneOut);
    }
}

TEST(Bastion, ItsPinchComesBelowHalfHealthAndSetsTheLineAlight) {
    Railway fight;
    oBastion& boss = fight.ready();
    // The threshold is strict: at 125 three frames pass without a change, while at 124 a single
    // frame is enough.
    boss.HP = 125;
    fight.run(3);
    EXPECT_EQ(boss.phase, BOSS_PHASE_TWO);

    boss.HP = 124;
    fight.run();
    EXPECT_TRUE(boss.inPinch());
    EXPECT_TRUE(boss.attackScript == EnemyScript(BAS_ACT_Intro));
    EXPECT_EQ(boss.maxAttackCD, 60);
    EXPECT_TRUE(findLayer("Sky2")->visible);
    EXPECT_FALSE(findLayer("Sky")->visible);
    EXPECT_EQ(findLayer("Mid")->background, sHexaneMidPinch);
}

// The frames of the attack on which it sends something out, counted from its first.
TEST(Bastion, ItsAttacksSendOutOnTheirMarksAndThriceAsMuchInThePinch) {
    const auto shells = [] { return countOf<oBullet>(); };
    const auto copies = [] { return countOf<oBastionClone>(); };
    const auto missiles = [] { return countOf<oBastionMissile>(); };
    const struct {
        EnemyScript attack;
        bool pinch;
        std::function<int()> count;
        std::vector<int> frames;
    } cases[] = {
        {BAS_ATK_Shoot, false, shells, {30}},
        {BAS_ATK_Shoot, true, shells, {30, 45, 60}},
        {BAS_ATK_Clone, false, copies, {10}},
        {BAS_ATK_Clone, true, copies, {10, 100, 190}},
        {BAS_ATK_Missile, false, missiles, {0, 30, 60, 90, 120}},
        {BAS_ATK_Missile, true, missiles, {0, 15, 30, 45, 60, 75, 90, 105, 120, 135}},
    };
    for (const auto& c : cases) {
        Railway fight;
        oBastion& boss = fight.ready();
        // Set directly, without the loss of health that would start the intro script in place of
        // the attack under test.
        if (c.pinch) boss.phase = BOSS_PHASE_PINCH;
        fight.provoke(c.attack, 300);
        std::vector<int> frames;
        // The watch first runs ahead of the attack's first frame, so counting from -1 makes its
        // second call frame 0, where the first missile is due.
        int frame = -1, seen = c.count();
        fight.sitOutAttack([&] {
            if (const int now = c.count(); now > seen) frames.push_back(frame);
            // Follows the count down as well as up, so a shell that has vanished does not hide the
            // next one sent out.
            seen = c.count();
            ++frame;
        });
        EXPECT_EQ(frames, c.frames) << c.attack.name() << (c.pinch ? " in the pinch" : "");
    }
}

TEST(Bastion, AMissileComesDownOnTheRailUnderHerButNoFurtherRightThanItsLimit) {
    Railway fight;
    fight.ready();
    // She is held at 900, beyond the limit, so the aim is cut to 700.
    const oBastionMissile& missile = launchMissile(fight, [] { player().x = 900; });
    EXPECT_EQ(missile.targetX, 700);
    EXPECT_EQ(missile.targetY, 352);
    EXPECT_TRUE(any<oDangerTarget>());
}

// Far out of view, as in the seed before she comes to it, the camera never switches it off.
TEST(Bastion, FarOutOfViewItIsNeverSwitchedOff) {
    TestWorld world(Room::originSeed);
    const Ref<oBastion> boss = the<oBastion>();
    world.run(30);
    // Without this distance the check below would prove nothing about being out of view.
    ASSERT_GT(abs(boss->x - camera().x), 10'000);
    EXPECT_FALSE(boss->isDeactivated());
}

// In the seed its missiles wait over its own fight, and come down there, no further right than their limit.
TEST(Bastion, InTheSeedItsMissilesWaitOverItsOwnFight) {
    TestWorld world(Room::originSeed);
    oBastion& boss = the<oBastion>();
    // Keeps her inside the arena, 100 px from its right edge, and the cooldown full, so that the
    // boss launches nothing of its own.
    const auto standBy = [&] {
        player().x = boss.arenaRight - 100;
        player().y = boss.rail2Y - 40;
        boss.attackCD = boss.maxAttackCD;
    };
    world.runUntil(
        [&] {
            standBy();
            return boss.bossArenaActive && boss.state == ENEMY_STATE_FREE;
        },
        300);
    destroyAll<oBastionMissile>();
    // The script launches on frame 0 of its count, so the count is reset before the direct call.
    // Earlier missiles are cleared first, leaving one to find.
    boss.elapsedATKFrames = 0;
    BAS_ATK_Missile(boss);
    const Ref<oBastionMissile> missile = the<oBastionMissile>();
    // The wait also ends if the missile is gone, and the check after it tells the two endings
    // apart.
    ASSERT_TRUE(world.runUntil(
        [&] {
            standBy();
            return !missile.alive() || missile->active;
        },
        400));
    ASSERT_TRUE(missile.alive());
    EXPECT_EQ(missile->y, 4272 - 64);
    EXPECT_EQ(missile->targetX, 100560);
}

// With no rail anywhere there is nothing to aim at but her, and nothing to burst on: it falls on out of the fight.
TEST(Bastion, AMissileWithNoRailToHitAimsAtHerAndIsGoneOnceItFallsOutOfView) {
    Railway fight;
    fight.ready();
    auto& missile = spawn<oBastionMissile>(fight.boss().x, fight.boss().y - 32);
    // The rails go just before the missile locks on, so it has none to find when it takes aim.
    fight.runUntil([&] { return missile.activeDelay <= 2; });
    destroyAll<class_rail>();
    const Real before = player().y;
    // She has no rail to ride now, so she is frozen near the height noted above, and the aim may
    // differ from it by 16 px.
    fight.runUntil([&] {
        PlayerFreeze();
        return missile.active;
    });
    EXPECT_NEAR(missile.targetY.value(), before.value(), 16);

    // Entering the room again would also clear the missile. An unchanged count shows that it went
    // by itself.
    const int rooms = fight.roomsEntered;
    fight.runUntil(
        [&] {
            PlayerFreeze();
            fight.protectPlayer();
            return !any<oBastionMissile>();
        },
        300);
    EXPECT_EQ(fight.roomsEntered, rooms);
}

TEST(Bastion, AParriedMissileFliesBackAndBlowsUpOnIt) {
    Railway fight;
    oBastion& boss = fight.ready();
    oBastionMissile& missile = launchMissile(fight);
    fight.runUntil([&] {
        fight.holdOff();
        return missile.y > missile.targetY - 100;
    });
    const Real health = boss.HP;
    // Stands in for her parry. The next frame takes the flag up and swaps the missile for the one
    // that flies back.
    missile.parriedThisFrame = true;
    fight.run();
    EXPECT_FALSE(any<oBastionMissile>());
    // Checked before the wait, which would otherwise end at once if nothing had been sent back.
    ASSERT_TRUE(any<oBastionMissileD>());
    fight.runUntil([] { return !any<oBastionMissileD>(); }, 120);
    EXPECT_LT(boss.HP, health);
}

// Blows and dashes shut out the gale behind it, so only its arena's wall keeps her from riding on without a fight.
TEST(Bastion, NoPlayerGetsPastItToThePlatformWhileItStands) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        Railway fight(seed);
        fight.ready();
        Real farthest = 0;
        // The condition notes her position on every check, so a brief slip past the wall counts
        // even if she comes back.
        fight.fightUntil(
            [&] {
                farthest = max(farthest, player().x);
                return !any<oBastion>();
            },
            6000, Fight::Cover::none);
        EXPECT_LT(farthest, 1248) << "seed " << seed;
    }
}

TEST(Bastion, ItsKOStopsTheRailsSpillsItsNodesAndLetsHerRideOn) {
    Railway fight;
    oBastion& boss = fight.ready();
    boss.HP = 0;
    fight.runUntil([&] { return boss.boomTimer == 1; }, 1200);
    // Cleared on the last tick of the explosion, so that the 83 counted below are those of the
    // final spill alone.
    destroyAll<oNode>();
    fight.run(2);
    EXPECT_FALSE(any<oBastion>());
    EXPECT_FALSE(any<oBastionGun>());
    EXPECT_EQ(countOf<oNode>(), 83);
    EXPECT_FALSE(any<oWind>());
    EXPECT_TRUE(findLayer("RailTiles")->visible);
    EXPECT_FALSE(findLayer("Rail2Scroll")->visible);
    EXPECT_EQ(findLayer("Near")->background, sHexaneNearCalm);
    fight.fightUntil([] { return player().atGoal; }, 2000);
}

}  // namespace
}  // namespace qp
