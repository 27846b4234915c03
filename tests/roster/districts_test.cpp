// What is particular to the enemies of Phospha, Hexane, Nitra and Tritium. That each can fight is in roster_test.cpp.
#include "rivals/zizu/beam.h"
#include "rivals/zizu/ground_fire.h"
#include "roster/shots/mortar_ball.h"
#include "support/fight.h"

namespace qp {
namespace {

// So far to the player's right, and so far above her middle.
class_attackable& enter(std::string_view kind, Real right, Real above = 0) {
    // Y grows downward, so a positive above is subtracted. The cast is dereferenced at once, so
    // the name has to belong to a class_attackable.
    return *as<class_attackable>(spawn(findKind(kind), player().x + right, player().y - above));
}

// Compares each attackable's own kind name with the one asked for. The pointers are for use at
// once, since a later frame may destroy what they point to.
std::vector<class_attackable*> all(std::string_view kind) {
    std::vector<class_attackable*> found;
    for (class_attackable& thing : each<class_attackable>()) {
        if (Kind::of(thing).name() == kind) found.push_back(&thing);
    }
    return found;
}

// A street where nothing can hurt her, so that no hit stops the clock.
struct SafeStreet : Street {
    SafeStreet() { player().recoveryFrames = 100000; }
    void untilAttack(const class_attackable& enemy) {
        runUntil([&] { return enemy.state == ENEMY_STATE_ATTACK; });
    }
    int untilFree(const class_attackable& enemy) {
        return runUntil([&] { return enemy.state == ENEMY_STATE_FREE; });
    }
};

// Each enemy stands where its attack can begin. Once the attack has started, the test steps one
// frame at a time, counting frames until the state changes and gathering each projectile that
// turns up.
TEST(Districts, AttacksLastAsLongAsTheyShouldAndFireAllTheirShots) {
    struct Case {
        std::string_view kind;
        Real right, above;
        // lastFrame counts the frames run after the attack is first seen. A 0 in shots means only
        // that no class_projHazard appeared, so an attack that works by other means still has a 0.
        int lastFrame, shots;
    };
    for (const Case& row : std::initializer_list<Case>{{"oEnemySentryP", 100, 180, 85, 1},
                                                       {"oEnemyBomber", 250, 0, 81, 0},
                                                       {"oEnemyLauncher", 300, 150, 75, 8},
                                                       {"oEnemyElecSentry", 100, 180, 150, 0},
                                                       {"oEnemyBat", 200, 60, 180, 0},
                                                       {"oEnemyDragonFly", 200, 120, 120, 8},
                                                       {"oEnemyFlyGun", 250, 10, 57, 1},
                                                       {"oEnemyCarT", 100, 0, 171, 0},
                                                       {"oEnemySentryT", 300, 100, 66, 1}}) {
        SCOPED_TRACE(row.kind);
        SafeStreet street;
        const class_attackable& enemy = enter(row.kind, row.right, row.above);
        street.untilAttack(enemy);

        // Kept as references so that a shot seen on several frames counts once, and one that has
        // gone by the time the next is fired still counts.
        std::vector<Ref<>> shots;
        int frames = 0;
        // The limit of 600 ends the loop for an enemy that never leaves its attack. The longest
        // row needs 180.
        for (; enemy.state == ENEMY_STATE_ATTACK && frames < 600; ++frames) {
            street.run();
            for (Instance& shot : each<class_projHazard>()) {
                if (std::find(shots.begin(), shots.end(), shot) == shots.end()) shots.emplace_back(shot);
            }
        }
        EXPECT_EQ(frames, row.lastFrame);
        EXPECT_EQ(std::ssize(shots), row.shots);
    }
}

// These places are near misses of the table above: oEnemySentryP attacks from 100 across and 180
// up, but not from 100 across at her own height, and oEnemyBomber from 250 away but not from 400.
TEST(Districts, SomeNeverAttackAPlayerInTheWrongPlace) {
    for (const auto& [kind, right, above] :
         std::initializer_list<std::tuple<std::string_view, Real, Real>>{{"oEnemySentryP", 190, 150},
                                                                         {"oEnemySentryP", 100, 0},
                                                                         {"oEnemyFlyGun", 200, 150},
                                                                         {"oEnemyBomber", 400, 0}}) {
        SafeStreet street;
        const class_attackable& enemy = enter(kind, right, above);
        // The state is checked after each frame, because an attack could begin and end between two
        // looks that were further apart.
        for (int frame = 0; frame < 300; ++frame) {
            street.run();
            ASSERT_NE(enemy.state, ENEMY_STATE_ATTACK) << kind;
        }
    }
}

TEST(Districts, WhatAnEnemyCarriesGoesWithItEvenWithoutAKO) {
    for (const std::string_view kind :
         {"oEnemyBladerP", "oEnemyBladerT", "oEnemyElecSentry", "oEnemyCarT", "oEnemyLevi"}) {
        SafeStreet street;
        class_attackable& enemy = enter(kind, 200, 100);
        // The oEnemyElecSentry gets 170 frames before the count and the others 10.
        street.run(kind == "oEnemyElecSentry" ? 170 : 10);
        // The enemy is itself one attackable, so more than 1 shows that it has something with it.
        // Without this check the 0 below could pass for an enemy that carried nothing.
        ASSERT_GT(countOf<class_attackable>(), 1) << kind;
        destroy(enemy);
        EXPECT_EQ(countOf<class_attackable>(), 0) << kind;
    }
}

TEST(Phospha, ABladerHeldAtNoHealthByAFinisherLosesItsSawsAtOnce) {
    SafeStreet street;
    const Ref<class_attackable> blader = enter("oEnemyBladerP", 200, 100);
    street.run(10);
    blader->HP = 0;
    // With HP at 0, overkillTime keeps the blader in being. The assertion that it still exists
    // shows that its saws went before it did, and not because it was removed.
    blader->overkillTime = 60;
    street.run(2);
    ASSERT_TRUE(blader);
    EXPECT_TRUE(all("oSawblade").empty());
}

TEST(Phospha, AMoleThatDropsBackIsLaunchedAgainAndTakesItsHoleWithItOtherwise) {
    SafeStreet street;
    const Ref<> hole = enter("oMoleHole", 200);
    const auto moleIsOut = [] { return !all("oEnemyMole").empty(); };

    street.runUntil(moleIsOut);
    // The mole is out of sight but its hole is still there, which tells dropping back from being
    // destroyed.
    street.runUntil([&] { return !moleIsOut(); });
    ASSERT_TRUE(hole);
    // 10 + 12 + 30 makes 52 frames from the mole's disappearance to its next launch, give or take
    // one.
    EXPECT_NEAR(street.runUntil(moleIsOut), 10 + 12 + 30, 1);

    destroy(all("oEnemyMole").front());
    // No frame runs between the two lines, so the hole has to go in the mole's own removal and not
    // on a later step.
    EXPECT_FALSE(hole.alive());
}

TEST(Phospha, TheWheelBouncesOffAWallDisarmed) {
    SafeStreet street;
    const class_attackable& wheel = enter("oEnemyWheelP", 300);
    // The wheel starts on her right, so -20 is its charge to the left. A positive speed afterwards
    // means that the wall has turned it round.
    street.runUntil([&] { return wheel.hitbox && wheel.velX == -20; });
    street.runUntil([&] { return wheel.velX > 0; });
    EXPECT_FALSE(wheel.hitbox);
    EXPECT_LT(wheel.velY, -10);
    EXPECT_LT(street.untilFree(wheel), 20);
}

TEST(Phospha, AParryReelsTheYoyoIn) {
    SafeStreet street;
    class_attackable& yoyo = enter("oEnemyYoyo", 300);
    street.untilAttack(yoyo);
    street.run(22);
    ASSERT_TRUE(yoyo.parryZone);
    // The flag is set by hand, so the test depends on the yoyo's answer to a parry and not on the
    // player's timing. The zone must be open first, which it is 22 frames after the attack is
    // seen.
    yoyo.parriedThisFrame = true;
    street.run();
    EXPECT_FALSE(yoyo.parryZone);
    EXPECT_LT(street.untilFree(yoyo), 12);
}

TEST(Hexane, AHiveThatIsShotDownFreesTheWaspsThatItHasLeft) {
    SafeStreet street;
    class_attackable& hive = enter("oEnemyHive", 300, 150);
    // Exactly one wasp is out when the hive is shot down, so the 4 at the end are that one and 3
    // set free by the oEnemyHive_Dead that takes the hive's place.
    street.runUntil([] { return all("oEnemyWasp").size() == 1; });
    hive.HP = 0;
    street.run();
    ASSERT_EQ(all("oEnemyHive_Dead").size(), 1);
    street.runUntil([] { return all("oEnemyHive_Dead").empty(); }, 30);
    EXPECT_EQ(all("oEnemyWasp").size(), 4);
}

TEST(Hexane, TheBombersBlastOutlastsAKnock) {
    SafeStreet street;
    class_attackable& bomber = enter("oEnemyBomber", 250);
    street.runUntil(any<oEnemyHitbox>);
    // The knock comes while the blast's hitbox is out. It is still there 5 frames later and gone
    // after 20, so the blast ends in its own time.
    EnemyState_Hit(bomber, 1, 10, 0);
    street.run(5);
    EXPECT_TRUE(any<oEnemyHitbox>());
    street.run(15);
    EXPECT_FALSE(any<oEnemyHitbox>());
}

TEST(Hexane, ABombBurstsIntoTwoMortarBalls) {
    SafeStreet street;
    const Ref<> bomb = enter("oEnemyBomber_bomb", 100, 100);
    street.runUntil([&] { return !bomb; }, 240);
    EXPECT_EQ(countOf<oMortarBall>(), 2);
}

TEST(Hexane, ASpiderStopsOnAWebAndAStunKillsItWhenItLands) {
    SafeStreet street;
    // The web hangs 150 above her and the spider enters 40 above her, 110 lower. It has to climb
    // to come within 32 of the web, and cannot pass by staying put.
    Instance& web = spawn(findKind("oEnemySpiderWeb"), player().x, player().y - 150);
    web.rotation = 90;
    web.scaleY = 8;
    const Ref<class_attackable> spider = enter("oEnemySpider", 150, 40);

    street.untilAttack(*spider);
    EXPECT_NEAR(spider->y.value(), web.y.value(), 32);
    // A full stun is given without touching HP, so its death comes from the stun.
    spider->stunTime = spider->maxStunTime;
    street.runUntil([&] { return !spider; }, 60);
}

TEST(Hexane, ThePenguinsFireGrowsBehindItAndBurnsOut) {
    SafeStreet street;
    const class_attackable& penguin = enter("oEnemyPenguin", 300);
    street.runUntil(any<oZizuFire>);
    const Real start = penguin.x;
    street.run(32);

    const oZizuFire& fire = the<oZizuFire>();
    // At 13 px a frame to the left, 32 frames make 416 px. The fire is 448 px wide by then, with
    // its left edge within 32 px of the penguin.
    EXPECT_EQ(penguin.x, start - 32 * 13);
    EXPECT_EQ(fire.box().width(), 14 * 32);
    EXPECT_NEAR(fire.box().left, penguin.x.value(), 32);
    street.untilFree(penguin);
    street.runUntil([] { return !any<oZizuFire>(); }, 30);
}

TEST(Nitra, TwoDragonfliesTakeOppositeSides) {
    SafeStreet street;
    // Both start on her right, so they can end on opposite sides only if one of them crosses over.
    const class_attackable &one = enter("oEnemyDragonFly", 300, 100), &other = enter("oEnemyDragonFly", 320, 100);
    street.untilAttack(one);
    street.run(80);
    EXPECT_EQ(sideOfPlayer(one), -sideOfPlayer(other));
}

TEST(Tritium, TheSharkComesBackToWhereItVanished) {
    SafeStreet street;
    const class_attackable& shark = enter("oEnemyCarT", 250);
    street.untilAttack(shark);
    // Its place is read once the attack has begun. At 65 frames it is 512 px from the camera's x,
    // on either side, and after the attack it must be back at exactly this x.
    const Real x = shark.x;
    street.run(65);
    EXPECT_EQ(abs(shark.x - camera().x), 512);
    EXPECT_EQ(shark.y, player().y);
    street.untilFree(shark);
    EXPECT_EQ(shark.x, x);
    EXPECT_TRUE(shark.visible && !shark.intangible && !shark.hitbox);
}

TEST(Tritium, ASpiritGlidesHomeOutOfReach) {
    SafeStreet street;
    const class_attackable& spirit = enter("oEnemyMeleeT", 300, 120);
    street.untilAttack(spirit);
    street.untilFree(spirit);
    // It stays solid for 16 frames after the attack, then glides untouchable. When it is solid
    // again it stands exactly on its starting point, with no rounding left over.
    EXPECT_EQ(street.runUntil([&] { return spirit.intangible; }), 16);
    street.runUntil([&] { return !spirit.intangible; }, 60);
    EXPECT_EQ(spirit.x, spirit.xStart);
    EXPECT_EQ(spirit.y, spirit.yStart);
}

TEST(ZizuBeam, HidesThenBurnsForThirtyFramesThenThinsAway) {
    for (const int delay : {1, 24}) {
        SafeStreet street;
        const Ref<oZizuLaser> beam = spawn<oZizuLaser>(100, 0);
        // The delay is set before the beam's first step. With 24, the beam begins to hurt 1 + 24
        // frames after it is made, stops 30 later and is gone 4 after that. Only the long delay
        // shows an oDangerRect on the first frame.
        beam->initDelay = delay;
        street.run();
        EXPECT_EQ(any<oDangerRect>(), delay == 24);
        EXPECT_EQ(street.runUntil([&] { return beam->attackDamage > 0; }), delay);
        EXPECT_EQ(street.runUntil([&] { return beam->attackDamage == 0; }), 30);
        EXPECT_EQ(street.runUntil([&] { return !beam; }), 4);
    }
}

}  // namespace
}  // namespace qp
