/*
 * Checks what a hit, a death, a revive and a fall into a pit do to the player. Most tests build a
 * TestWorld, let her settle with standing(), set the few fields that matter, and then either call
 * strike() for a one-frame hazard or move her over the pit. Later frames are run by count or until
 * a condition holds. References to her stay usable through a revive, but a death destroys her, so
 * tests that go on past one ask for player() again.
 */
#include "art/pyxa/poses.h"
#include "gimmicks/pickups/node.h"
#include "music/tunes.h"
#include "player/body.h"
#include "player/course.h"
#include "progress/score.h"
#include "stage/fall_checkpoint.h"

namespace qp {
namespace {

// One frame of a hazard on her right.
void strike(TestWorld& world, Real damage) {
    // Standing to her right, the hazard throws her left, which is why the pushes expected below
    // are negative.
    class_hazard& hazard = spawn<class_hazard>(player().x + 10, player().y);
    hazard.mask = dashHB_Med;
    hazard.attackDamage = damage;
    world.run();
    // Gone after its one frame, so that a later loss of HP can only come from another strike.
    destroy(hazard);
}

TEST(Hurt, CostsWhatHerShieldsLetThrough) {
    // The first pair of numbers is the hit and the nodes she holds; the rest is what must be left
    // after one frame. Nodes drop to the next lower ten for a light hit, 37 to 30 but 30 to 20,
    // and two such steps for a heavy one, 37 to 20, stopping at 0. Both shields save HP and nodes
    // and shorten the hitstop and the push.
    struct Case {
        const char* name;
        void (*prepare)(oPlayer&);
        Real damage, nodes;
        Real hp, nodesLeft, hitstop, push;
    };
    const auto bare = [](oPlayer&) {};
    const auto bubble = [](oPlayer& pyxa) { pyxa.shielded = (pyxa.shieldHP = 2) > 0; };
    const auto fullMeter = [](oPlayer& pyxa) {
        pyxa.rezShieldLevel = 1;
        // Both values are set, as a rise of rezPercent alone to 100 starts BATK_Maxout in
        // frame_test.cpp.
        pyxa.rezPercent = pyxa.lastRezPercent = 100;
    };
    const Case cases[] = {
        {"light", bare, 1, 37, 3, 30, 40.2, 10},     {"light, on a ten", bare, 1, 30, 3, 20, 40.2, 10},
        {"heavy", bare, 2, 37, 2, 20, 60, 10},       {"heavy, few nodes", bare, 2, 5, 2, 0, 60, 10},
        {"bubble", bubble, 2, 37, 4, 37, 19.8, 7.5}, {"full meter", fullMeter, 2, 37, 4, 37, 15, 2.5},
    };
    for (const Case& hit : cases) {
        SCOPED_TRACE(hit.name);
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        pyxa.nodes = hit.nodes;
        hit.prepare(pyxa);
        strike(world, hit.damage);
        EXPECT_EQ(pyxa.state, PLAYER_STATE_HIT);
        EXPECT_EQ(pyxa.HP, hit.hp);
        EXPECT_EQ(pyxa.nodes, hit.nodesLeft);
        EXPECT_EQ(globals().hitstopFrames, hit.hitstop);
        // Nine tenths of the push are left when the frame ends, so 10 in the table reads as -9.
        EXPECT_EQ(pyxa.addlX, -0.9 * hit.push);
    }
}

TEST(Hurt, ThrowsHerBackAndThenLeavesHerSafeForAWhile) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    strike(world, 1);
    EXPECT_EQ(pyxa.dashes, 0);
    EXPECT_EQ(pyxa.dashCD, 150);
    EXPECT_EQ(score().penDamage, 1);

    const Real x = pyxa.x;
    // The light hit leaves 40.2 frames of hitstop, just enough to outlast these 40.
    world.run(40);
    EXPECT_EQ(pyxa.x, x) << "held by the hitstop";
    EXPECT_EQ(1 + world.runUntil([&] { return pyxa.state == PLAYER_STATE_FREE; }), 22);

    // These 46 frames and the next strike's own frame are still protected, so HP stays at 3. The
    // strike right after it is the first to hurt again.
    world.run(46);
    strike(world, 1);
    EXPECT_EQ(pyxa.HP, 3);
    strike(world, 1);
    EXPECT_EQ(pyxa.HP, 2);
}

TEST(Hurt, AHarmlessHazardUnderHerHidesNoOtherOne) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    // Overlaps her from the left for the whole test. Were it taken for the source of the hit, she
    // would lose no HP or be thrown to the right.
    class_hazard& windingUp = spawn<class_hazard>(pyxa.x - 10, pyxa.y);
    windingUp.mask = dashHB_Med;
    windingUp.attackDamage = 0;
    strike(world, 1);
    EXPECT_EQ(pyxa.HP, 3);
    EXPECT_EQ(pyxa.addlX, -9) << "thrown away from the one that hurt her";
}

TEST(Death, LeavesABodyAndRestartsTheRoom) {
    TestWorld world(plain());
    standing(world).HP = 1;
    strike(world, 1);
    EXPECT_FALSE(any<oPlayer>());
    ASSERT_EQ(countOf<player_dead>(), 1);
    EXPECT_EQ(the<player_dead>().velX, -20.1);
    EXPECT_EQ(game().globalShader, GLOBAL_SHADER_DEATH);
    EXPECT_EQ(score().penLosses, 1);

    // The room restart makes a new player, so the reference from standing() must not be used from
    // here on.
    world.runUntil([] { return any<oPlayer>(); }, 200);
    EXPECT_EQ(player().HP, 4);
    EXPECT_FALSE(any<player_dead>());
}

TEST(Revive, TakesASecondAndBeginsTheLastStand) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.HP = pyxa.revives = 1;
    strike(world, 1);
    // One second at 60 frames, and one frame more.
    EXPECT_EQ(world.runUntil([&] { return !pyxa.queueRevive; }), 61);
    EXPECT_EQ(pyxa.HP, 4);
    EXPECT_EQ(pyxa.revives, 0);

    world.runUntil([&] { return pyxa.revived && pyxa.state == PLAYER_STATE_FREE; });
    EXPECT_EQ(the<game_sound>().mainBGM, mInvincible);
    // An ordinary full meter runs dry in about 604 frames, so 100 after 700 cannot be one that was
    // merely left to drain.
    world.run(700);
    EXPECT_EQ(pyxa.HP, 1);
    EXPECT_EQ(pyxa.rezPercent, 100);
}

TEST(Revive, StartsAfreshWhateverWasLeftOver) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.revives = 1;
    pyxa.dontReviveYet = true;  // by a dash
    pyxa.revFrames = 60;        // by an earlier revive
    // Called directly, without a hit. The count must be the same 61 as in the test above, although
    // revFrames already stood at 60 and dontReviveYet was set.
    PlayerState_Dead(pyxa, {});
    EXPECT_EQ(world.runUntil([&] { return !pyxa.queueRevive; }), 61);
    EXPECT_EQ(pyxa.revives, 0);
}

// Ground lies under the first three columns only, with the checkpoint mark one tile above her
// start. A test must map 'c' to oFallCheckpoint to get a checkpoint there.
constexpr std::string_view pit = R"(
    ............
    .c..........
    .P..........
    ###.........
    ###.........)";

// Column 8 has no ground beneath it, so she falls on the next frames without any key being held.
void stepOverTheEdge(oPlayer& pyxa) { pyxa.x = 8 * 32; }

TEST(Pit, CostsOneHPAndCarriesHerBack) {
    TestWorld world(pit, {.placed = {{'c', kind<oFallCheckpoint>}}});
    oPlayer& pyxa = standing(world);
    stepOverTheEdge(pyxa);
    world.runUntil([&] { return pyxa.HP == 3; });
    // The HP is lost first and the way back begins later, so the two are awaited in turn. HP is
    // checked again at the end to show that the fall costs one point and not two.
    world.runUntil([&] { return pyxa.goingToCheckpoint; }, 60);
    EXPECT_EQ(game().globalShader, GLOBAL_SHADER_FALL_RETURN);

    EXPECT_EQ(world.runUntil([&] { return !pyxa.goingToCheckpoint; }), 6);
    EXPECT_EQ(pyxa.x, world.at('c').x);
    EXPECT_EQ(pyxa.y, world.at('c').y - 16);
    EXPECT_EQ(pyxa.HP, 3);
    EXPECT_EQ(pyxa.recoveryFrames, 48);
    EXPECT_FALSE(screenIsShaded());
}

TEST(Pit, TheHyperFormIsCarriedBackAtOnceWithoutAHit) {
    TestWorld world(pit, {.placed = {{'c', kind<oFallCheckpoint>}}});
    oPlayer& pyxa = standing(world);
    pyxa.form = PLAYER_FORM_HYPER;
    // The form burns nodes and ends without them.
    pyxa.nodes = 100;
    stepOverTheEdge(pyxa);
    world.runUntil([&] { return pyxa.box().top > roomHeight(); });
    world.run();
    EXPECT_TRUE(pyxa.goingToCheckpoint);
    EXPECT_EQ(pyxa.HP, 4);
    EXPECT_EQ(countOf<oNode>(), 0) << "none lost to a hit";
}

TEST(Pit, KillsOnceWithHerLastHP) {
    TestWorld world(pit, {.placed = {{'c', kind<oFallCheckpoint>}}});
    oPlayer& pyxa = standing(world);
    pyxa.HP = 1;
    stepOverTheEdge(pyxa);
    world.runUntil([] { return !any<oPlayer>(); });
    EXPECT_EQ(score().penLosses, 1);
}

TEST(Pit, ARevivedPyxaIsStillCarriedBack) {
    TestWorld world(pit, {.placed = {{'c', kind<oFallCheckpoint>}}});
    oPlayer& pyxa = standing(world);
    pyxa.HP = pyxa.revives = 1;
    stepOverTheEdge(pyxa);
    // Tests for the player first: if she has died, pyxa refers to a destroyed object and must not
    // be read. Either outcome ends the wait, and the check below tells them apart.
    world.runUntil([&] { return !any<oPlayer>() || (pyxa.revives == 0 && pyxa.x == world.at('c').x); });
    EXPECT_TRUE(any<oPlayer>());
}

TEST(Pit, WithoutACheckpointNothingSavesHer) {
    TestWorld world(pit);
    oPlayer& pyxa = standing(world);
    pyxa.revives = pyxa.shieldHP = 1;
    pyxa.shielded = true;
    stepOverTheEdge(pyxa);
    // The expectation sits inside the condition so that it is checked while the frames go by, and
    // not just after her death.
    world.runUntil([] {
        EXPECT_NE(game().globalShader, GLOBAL_SHADER_REVIVE);
        return !any<oPlayer>();
    });
}

}  // namespace
}  // namespace qp
