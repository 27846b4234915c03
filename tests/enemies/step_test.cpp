/*
 * Runs enemies through whole frames and checks what their step, drawing and movement make of the
 * state they are given. The first group covers the attack cycle, hitstop, depth and standing on
 * things; the next reads back the drawn sprites for flashes, outlines, icons and health bars. The
 * last group calls movement helpers directly: collisions, line of sight, glides and the trail that
 * body segments follow. Frame counts are exact in many places, so reordering an enemy's step can
 * show up here as a count that is off by one.
 */
#include "art/enemies/warnings.h"
#include "enemies/segments.h"
#include "enemies/wall.h"
#include "gimmicks/platforms/jump_thru.h"
#include "support/drawn.h"
#include "support/fight.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

// Never changes the state, so an enemy using it stays in its attack until something else ends it.
void endlessAttack(class_attackable&) {}

TEST(EnemyStep, RestsThenCountsDownToItsAttack) {
    Street street;
    PlainEnemy& enemy = street.target(200);
    enemy.attackScript = endlessAttack;

    // First 30 frames of rest, then the 60 of attackPrep, which is already back at 60 when the
    // attack begins.
    EXPECT_EQ(street.runUntil([&] { return enemy.state == ENEMY_STATE_ATTACK; }), 30 + 60);
    EXPECT_EQ(enemy.elapsedATKFrames, 1) << "the first frame of the attack is the frame that starts it";
    EXPECT_EQ(enemy.attackPrep, 60);
}

TEST(EnemyStep, HoldsItsAttackWhileThePlayerIsOutOfRange) {
    Street street;
    // One pixel out of range: 120 frames would otherwise be plenty for the 90 it needs.
    PlainEnemy& enemy = street.target(321);
    enemy.attackScript = endlessAttack;
    street.run(120);
    EXPECT_EQ(enemy.state, ENEMY_STATE_FREE);

    enemy.x -= 1;
    // Only 5 frames are left, so the countdown ran on while she was out of range and waited near
    // its end. It did not start again at 60.
    EXPECT_EQ(street.runUntil([&] { return enemy.state == ENEMY_STATE_ATTACK; }), 5);
}

TEST(EnemyStep, HitstunRunsDownDuringHitstopAndOutlastsIt) {
    Street street;
    PlainEnemy& enemy = street.target();
    globals().hitstopFrames = 4;
    enemy.hitstunFrames = 10;

    street.run(10);
    // Hitstop and hitstun run side by side, so 4 and 10 take 10 frames and not 14. Rest starts to
    // count on the eleventh.
    EXPECT_EQ(enemy.restFrames, 30);
    street.run();
    EXPECT_EQ(enemy.restFrames, 29);
}

TEST(EnemyStep, StoppedTimeMakesAnEnemyInViewTangible) {
    Street street;
    PlainEnemy& near = street.target();
    PlainEnemy& far = street.target();
    far.x += 3000;
    near.intangible = far.intangible = true;
    globals().hitstopFrames = 30;
    player().timeStopped = true;
    game().globalShader = GLOBAL_SHADER_TIMESTOP;

    // Both are frozen, but only the one in view becomes tangible and is marked for drawing over
    // the screen.
    EXPECT_TRUE(enemyFreezeCheck(near) && enemyFreezeCheck(far));
    EXPECT_TRUE(near.guiDraw && !near.intangible);
    EXPECT_TRUE(!far.guiDraw && far.intangible);
}

TEST(EnemyStep, ABossShowsInFrontOfThePlayerOnlyWhileItReels) {
    Street street;
    PlainEnemy& boss = street.target(200);
    boss.type = ENEMY_TYPE_BOSS;
    boss.layerAbovePlayer = false;
    boss.depth = boss.ogDepth = player().depth + 50;

    globals().hitstopFrames = 4;
    boss.hitThisFrame = true;
    street.run();
    // A smaller depth is nearer the front, so the boss is now drawn over her. Once it stops
    // reeling it must return to ogDepth.
    EXPECT_EQ(boss.depth, player().depth - 10);
    street.run(10);
    EXPECT_EQ(boss.depth, boss.ogDepth);
}

TEST(EnemyStep, AnEnemyWallHoldsAnEnemyUp) {
    Street street;
    PlainEnemy& enemy = street.target(200);
    enemy.y -= 150;
    // The wall lies 40 px under its feet and well above the floor, so only the wall can have
    // stopped the fall.
    const auto& wall = spawn<oEnemyWall>(enemy.x, enemy.box().bottom + 40, enemy.depth);
    street.run(60);
    EXPECT_TRUE(enemy.onGround);
    EXPECT_LE(enemy.box().bottom, wall.box().top);
}

// A one-way platform is solid while she is above it. It holds up an enemy that comes down onto it, but one that a move
// has left inside it falls on through, to the floor.
TEST(EnemyStep, AnEnemyInsideAOneWayPlatformFallsThroughItAndOneAboveItLandsOnIt) {
    for (const int sunk : {20, -40}) {
        SCOPED_TRACE(sunk);
        Street street;
        PlainEnemy& enemy = street.target(200);
        const Real floor = enemy.box().bottom;
        auto& ledge = spawn<oJumpThru>(enemy.x, floor - 96, enemy.depth);
        ledge.scaleX = 4;
        // The ledge is centred under the enemy by its box, because its origin need not be in the
        // middle.
        ledge.x += enemy.x - (ledge.box().left + ledge.box().right) / 2;
        // Sets the feet sunk pixels below the ledge's top: 20 is inside it, -40 is above it.
        enemy.y += ledge.box().top + sunk - enemy.box().bottom;
        for (int frame = 0; frame < 60; ++frame) {
            // She is put back every frame, because the ledge is solid only while she is above it
            // and she would otherwise fall past it.
            player().y = ledge.box().top - 200;
            player().velY = 0;
            street.run();
            ASSERT_TRUE(ledge.solid);
        }
        // Standing means one pixel clear of the ledge's top.
        EXPECT_EQ(enemy.box().bottom, sunk > 0 ? floor : ledge.box().top - 1);
    }
}

TEST(EnemyStep, FallingOutOfTheRoomIsAKO) {
    Street street;
    const Ref<PlainEnemy> enemy = street.target();
    enemy->y = roomHeight() + 1;
    street.run();
    EXPECT_FALSE(enemy.alive());
}

TEST(EnemyStep, ASkeletalEnemyShowsItsClipInStepsAndStartsEachOneOver) {
    struct Puppet : class_enemySkel {
        Puppet() { sprite = sEnemy_idle; }
    };
    Street street;
    auto& puppet = street.stand<Puppet>(200);
    street.run(10);
    EXPECT_EQ(skeletalFrame(puppet), 4);

    puppet.attackSprite = sEnemy_slash;
    puppet.state = ENEMY_STATE_ATTACK;
    street.run(4);
    EXPECT_EQ(puppet.skelAnim, sEnemy_slash);
    // Frame 1 after 4 frames shows that the new clip began again. Carrying on from frame 4 of the
    // old one would give a higher number.
    EXPECT_EQ(skeletalFrame(puppet), 1);
    // Skeletal enemies are not found as class_enemy, so a search for that type passes over them.
    EXPECT_FALSE(any<class_enemy>());
}

TEST(EnemyStep, TheTestTargetsHealAndFlyHome) {
    Street street;
    auto& dummy = static_cast<class_enemy&>(spawn(findKind("oEnemyDummy"), 200, player().y));
    Instance& flyer = spawn(findKind("oEnemyFlying"), 700, 100);
    dummy.HP = 100;
    street.run(40);
    flyer.x += 100;
    street.run(60);
    EXPECT_EQ(dummy.HP, 200);
    // The flyer was pushed 100 px away. It only has to come back near its start, not onto it.
    EXPECT_LE(distanceBetween(flyer.x, flyer.y, flyer.xStart, flyer.yStart), 34);
}

// The colour washed over it on the last frame, if any.
std::optional<ShaderColor> washOver(const Instance& self) {
    for (const DrawnSprite& drawn : drawnSprites(self.sprite)) {
        if (drawn.shader.type == Shader::Type::overlay) return drawn.shader.color;
    }
    return std::nullopt;
}

TEST(EnemyLook, ItsFlashTellsHowItIsDoing) {
    struct Case {
        const char* name;
        Real HP, flashTime;
        bool intangible, frozen;
        ShaderColor wash;
    };
    constexpr ShaderColor red{3, 0, 0, 1}, orange{2, 1, 0, 1}, failing{2, 0, 0, 1}, ghostly{0, 1.5, 1.5, 1};
    // Health is out of 20. A hit flashes red at 14, orange at 10 and red again at 4. At 4 the
    // enemy also glows with no flash running, in a dimmer red.
    for (const Case& c :
         {Case{"at 70 %", 14, 60, false, false, red}, Case{"at half", 10, 60, false, false, orange},
          Case{"at a fifth", 4, 60, false, false, red}, Case{"failing, between hits", 4, 0, false, false, failing},
          Case{"intangible", 20, 0, true, false, ghostly},
          Case{"frozen under a whole-screen shader", 20, 0, false, true, {0, 1.25, 2, 1}}}) {
        SCOPED_TRACE(c.name);
        Street street;
        PlainEnemy& enemy = street.target();
        enemy.HP = c.HP;
        enemy.intangible = c.intangible;
        if (c.frozen) {
            enemy.freezeStun = true;
            // Long enough to last through the wait for the right frame.
            enemy.stunTime = enemy.freezeStunTime = 200;
            game().globalShader = GLOBAL_SHADER_DRAMATIC;
        }
        // On a frame that every blink and pulse shows on.
        street.runUntil([&] { return game().frames % 30 == 29; });
        // Set only after the wait, which can take up to 30 frames and would use the flash up.
        enemy.flashTime = c.flashTime;
        street.run();
        EXPECT_EQ(washOver(enemy), c.wash);
    }
}

TEST(EnemyLook, OutlinesAreAnOptionAndShowItsArmour) {
    Street street;
    PlainEnemy& enemy = street.target();
    setArmor(enemy, 10);
    street.run();
    // With the option off the armoured enemy is drawn once, with no outline.
    EXPECT_EQ(drawnSprites(enemy.sprite).size(), 1);

    globals().outlineEnemies = true;
    street.run();
    std::vector<ShaderColor> outlines;
    for (const DrawnSprite& drawn : drawnSprites(enemy.sprite)) outlines.push_back(drawn.shader.color);
    EXPECT_EQ(outlines, (std::vector<ShaderColor>{{1, 0, 0, 1}, {0, 1, 1, 1}}));
}

TEST(EnemyLook, ItsIconWarnsOfAnAttackAndShowsAStun) {
    Street street;
    PlainEnemy& enemy = street.target();
    enemy.attackScript = endlessAttack;
    enemy.state = ENEMY_STATE_ATTACK;

    street.run(2);
    EXPECT_EQ(drawnSprites(sIconAttack).size(), 1);
    street.runUntil([&] { return enemy.elapsedATKFrames == 10; });
    // The attack is still going on, so the icon has its own shorter time and does not last as long
    // as the state.
    EXPECT_TRUE(drawnSprites(sIconAttack).empty());

    enemy.state = ENEMY_STATE_HIT;
    enemy.stunTime = 60;
    street.run();
    EXPECT_EQ(drawnSprites(sIconStunned).size(), 1);
}

TEST(EnemyHealthBar, ASecondInitialisationLeavesOneBarWhichOnlyABossKeeps) {
    Street street;
    street.target();
    PlainEnemy& boss = street.target(100);
    EnemyInitialize(boss);
    // Two enemies, two bars: the second initialisation of the boss must not add a third.
    EXPECT_EQ(countOf<oHPBar>(), 2);

    boss.hpBar->bossBar = true;
    boss.HP = 10;
    street.run();
    // The plain enemy's bar is gone after a frame and the boss's has stayed.
    ASSERT_EQ(countOf<oHPBar>(), 1);
    EXPECT_EQ(boss.hpBar->percent, 50);
    EXPECT_EQ(boss.hpBar->level, oHPBar::Hurt);

    boss.maxHP = 0;
    EnemyHPBar(boss);
    // A maximum of zero has to give an empty bar, as there is nothing to divide by.
    EXPECT_EQ(boss.hpBar->percent, 0);
}

TEST(EnemyMovement, AWalkerTurnsAtALedgeOnlyIfItAvoidsLedges) {
    for (const bool avoids : {true, false}) {
        TestWorld world(R"(
            #..............#
            #.......e......#
            #....#######...#
            #..............#
            #..............#
            #.............P#
            ################)");
        auto& enemy = spawn<PlainEnemy>(world.at('e').x, world.at('e').y - 14);
        enemy.avoidsLedges = avoids;
        world.run(200);
        // An unchanged height after 200 frames means that it never walked off its platform.
        EXPECT_EQ(enemy.y == enemy.yStart, avoids);
    }
}

TEST(EnemyMovement, AHardHitBouncesOffAWallUntilItsBouncesAreUsedUp) {
    for (const int used : {0, 3}) {
        Street street;
        PlainEnemy& enemy = street.target();
        // Close enough to the wall that the 20 px move runs into it at once. Raising it by 64
        // below keeps the floor out of the result.
        enemy.x = roomWidth() - 32 - 14 - 10;
        enemy.y -= 64;
        enemy.state = ENEMY_STATE_HIT;
        enemy.addlX = enemy.knockbackX = 20;
        enemy.hitBounces = used;
        EnemyCollisionMove(enemy);

        const bool bounces = used < 3;
        EXPECT_EQ(enemy.HP, bounces ? 18 : 20);
        // The speed comes back as 1.33 × 20 × -0.75 = -19.95. A bounce also costs 2 health, lifts
        // the enemy by 3 and stuns it. After three bounces the wall does none of this and the
        // values stay as they were.
        EXPECT_EQ(enemy.addlX, bounces ? 1.33 * 20 * -0.75 : 20);
        EXPECT_EQ(enemy.addlY, bounces ? -3 : 0);
        EXPECT_EQ(enemy.stunTime, bounces ? 7 : 0);
        EXPECT_EQ(enemy.hitstunFrames, bounces ? 17 : 0);
        // Bounce or no bounce, it must not end up inside the wall.
        EXPECT_FALSE(blockedAt(enemy, enemy.x, enemy.y));
    }
}

TEST(EnemyMovement, ASpikeIntoTheFloorReboundsWithABonusAndStuns) {
    Street street;
    PlainEnemy& enemy = street.target();
    enemy.state = ENEMY_STATE_HIT;
    // Without gravity the rebound is exactly (20 + 3) × -0.75 = -17.25.
    enemy.grav = 0;
    enemy.addlY = enemy.knockbackY = 20;
    EnemyCollisionMove(enemy);

    EXPECT_EQ(enemy.addlY, (20 + 3) * -0.75);
    EXPECT_EQ(enemy.stunTime, 39.9);
    EXPECT_EQ(enemy.hitstunFrames, 10);
}

TEST(EnemyMovement, SightStopsAtWallsAndAtItsRange) {
    TestWorld world(R"(
        #..................#
        #..b..#..P.....a...#
        ####################)");
    auto& inTheOpen = world.place<PlainEnemy>('a');
    auto& behindWall = world.place<PlainEnemy>('b');

    EXPECT_TRUE(playerInSight(inTheOpen));
    EXPECT_FALSE(playerInSight(behindWall));
    // She stands to the left, which is 180 degrees, but six columns away and so beyond 100 px.
    EXPECT_FALSE(LineOfSight(inTheOpen, player(), 100, 180));
    // With no target only walls count: 96 px to the right are clear, while the floor blocks the
    // same distance downwards.
    EXPECT_TRUE(LineOfSight(inTheOpen, {}, 96, 0));
    EXPECT_FALSE(LineOfSight(inTheOpen, {}, 96, 270));

    inTheOpen.visible = false;
    // An enemy that is hidden does not see her either, though nothing stands between them.
    EXPECT_FALSE(playerInSight(inTheOpen));
}

TEST(EnemyMovement, AGlideEasesInLandsOnItsPointAndStaysThere) {
    Street street;
    PlainEnemy& enemy = street.target();
    enemy.grav = 0;
    const Real toX = enemy.x + 100, toY = enemy.y - 50;
    const Glide glide{.rate = 5, .minSpeed = 2, .snapDist = 4};

    EnemyGotoPosition(enemy, toX, toY, glide);
    // A rate of 5 covers a fifth of the way in each call: 20 of the 100 px across and 10 of the 50
    // px up.
    EXPECT_EQ(enemy.x, toX - 80);
    EXPECT_EQ(enemy.y, toY + 40);
    for (int i = 0; i < 30; ++i) EnemyGotoPosition(enemy, toX, toY, glide);
    // A fifth of the rest would only ever come closer. The minimum speed and the snap distance
    // make it arrive exactly, and further calls must not move it off the point.
    EXPECT_EQ(enemy.x, toX);
    EXPECT_EQ(enemy.y, toY);
}

TEST(EnemyMovement, ThePlayerCanGlideWithoutLosingHerSpeed) {
    Street street;
    const Real toX = player().x + 5;
    // Points away from the target, so the glide cannot have got there by her own speed.
    player().velX = -9;
    PlayerGotoPosition(toX, player().y, {.rate = 5, .minSpeed = 1, .snapDist = 4}, true);
    EXPECT_EQ(player().x, toX);
    EXPECT_EQ(player().velX, -9);
}

TEST(EnemySegments, AFollowerWaitsBacktracksAndThenLagsEvenAfterTheLagGrows) {
    Street street;
    SegmentTrail head;
    head.nextSeg = street.target();
    // Moves the head to 1, 2, 3 and so on, one step a call, and notes where the follower is after
    // each. The follower is set back to 0 first so that its waiting shows as zeros.
    const auto track = [&](int calls) {
        std::vector<int> visited;
        head.nextSeg->x = 0;
        for (int call = 1; call <= calls; ++call) {
            EnemySegmentPosition(head, call, 0);
            visited.push_back(toInt(head.nextSeg->x));
        }
        return visited;
    };

    EnemySegmentChangeDuration(head, 3);
    // With 3 it waits two calls, joins the head at 3, goes back over 2 and 1, and then trails by
    // two: 4 on call 6. With 5 it joins at 5, goes back to 1, and trails by four: 6 on call 10.
    EXPECT_EQ(track(8), (std::vector{0, 0, 3, 2, 1, 4, 5, 6}));
    // Changing the duration on a trail already in use must start it afresh, with none of the old
    // positions turning up.
    EnemySegmentChangeDuration(head, 5);
    EXPECT_EQ(track(11), (std::vector{0, 0, 0, 0, 5, 4, 3, 2, 1, 6, 7}));
}

}  // namespace
}  // namespace qp
