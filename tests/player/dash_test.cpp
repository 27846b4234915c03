/*
 * Checks the dash in its several forms: the plain one, the dodge it becomes when it meets an
 * attack, the phantom dash to a marked target and the hyper dash. The helpers hold direction keys,
 * tap the dash key and put something in her way; the tests then follow position, speed, charges
 * and hitstop frame by frame. Tapping a key runs a frame, so directions must be held before the
 * tap, and counts that start after it leave that frame out. Plain dashes leave from the ground or,
 * after liftHigh(), from the air.
 */
#include "art/pyxa/poses.h"
#include "gimmicks/pickups/node.h"
#include "player/course.h"
#include "player/markers.h"

namespace qp {
namespace {

// Zero leaves an axis untouched. Positive y is down, as on the screen.
void holdToward(TestWorld& world, int x, int y) {
    if (x != 0) world.hold(x > 0 ? Key::Right : Key::Left);
    if (y != 0) world.hold(y > 0 ? Key::Down : Key::Up);
}

void releaseDirections(TestWorld& world) {
    for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) world.release(key);
}

// The directions are let go straight after the tap, since one that stays held cuts the dash short.
void dash(TestWorld& world, int x, int y) {
    holdToward(world, x, y);
    world.tap(dashKey);
    releaseDirections(world);
}

TEST(Dash, GoesTheSameWayInAllEightDirections) {
    for (int x : {-1, 0, 1}) {
        for (int y : {-1, 0, 1}) {
            if (x == 0 && y == 0) continue;
            SCOPED_TRACE(fmt::format("toward {}, {}", x, y));
            TestWorld world(plain());
            oPlayer& pyxa = standing(world);
            // The dash covers 138 px on an axis, well under the 320 she is lifted, so the downward
            // ones do not meet the ground.
            liftHigh(world);
            dash(world, x, y);

            // Pixels moved on each axis in a frame. A slanted dash takes the full step on both
            // axes, so it goes farther than a straight one.
            for (int step : {90, 26, 8, 8, 3, 3}) {
                const Real fromX = pyxa.x, fromY = pyxa.y;
                world.run();
                EXPECT_EQ(pyxa.state, PLAYER_STATE_DASH);
                EXPECT_EQ(pyxa.x - fromX, step * x);
                EXPECT_EQ(pyxa.y - fromY, step * y);
            }
            world.run();
            EXPECT_EQ(pyxa.state, PLAYER_STATE_FREE);
            EXPECT_EQ(pyxa.dashes, 1);
            // A purely vertical dash ends with no sideways speed.
            EXPECT_EQ(pyxa.velX, 2.45 * x);
            EXPECT_EQ(pyxa.gravTimer, 17);
            EXPECT_EQ(pyxa.recoveryFrames, 20);
        }
    }
}

TEST(Dash, IsAimedByWhatIsHeld) {
    struct Case {
        std::vector<Key> keys;  // a frame apart
        int x, y;
    };
    // With nothing held she dashes the way she faces, and with down alone she dashes backward. Of
    // two opposite keys the later one wins, which is why they are pressed on separate frames.
    for (const Case& aim : {Case{{}, 1, 0}, Case{{Key::Down}, -1, 0}, Case{{Key::Down, Key::Right}, 1, 0},
                            Case{{Key::Left, Key::Right}, 1, 0}, Case{{Key::Right, Key::Left}, -1, 0}}) {
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        for (Key key : aim.keys) {
            world.hold(key);
            world.run();
        }
        world.tap(dashKey);
        EXPECT_EQ(pyxa.dashDirX, aim.x);
        EXPECT_EQ(pyxa.dashDirY, aim.y);
    }
}

TEST(Dash, HoldingItsDirectionEndsItOnTheFifthFrame) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    world.hold(Key::Right);
    world.tap(dashKey);
    // Let go, the dash in the eight-direction test is free on the seventh frame after the tap.
    EXPECT_EQ(world.runUntil([&] { return pyxa.state == PLAYER_STATE_FREE; }), 5);
}

TEST(Dash, ChargesComeBackFasterWhenBothAreGone) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.dashes = 0;
    // With no charge left the tap must do nothing, but its frame already counts toward the
    // recharge, hence the 1 added below.
    world.tap(dashKey);
    EXPECT_EQ(pyxa.state, PLAYER_STATE_FREE);
    EXPECT_EQ(1 + world.runUntil([&] { return pyxa.dashes == 1; }), 40);
    EXPECT_EQ(world.runUntil([&] { return pyxa.dashes == 2; }), 54);
}

TEST(Dash, SlantwiseIntoTheGroundIsAWavedashThatKeepsItsSpeed) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    // At 50 px she is lower than the first dash step of 90, so the dash runs into the ground at
    // once.
    liftHigh(world, 50);
    dash(world, 1, 1);
    world.runUntil([&] { return pyxa.wavedash; }, 3);
    expectCourse(world, pyxa.velX, {22.5, 22.5, 8.43});
    EXPECT_EQ(pyxa.state, PLAYER_STATE_FREE);
}

TEST(Dash, AJumpOutOfItIsLowAndFast) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    dash(world, 1, 0);
    world.run();
    world.tap(jumpKey);
    EXPECT_EQ(pyxa.state, PLAYER_STATE_FREE);
    EXPECT_EQ(pyxa.velX, 18);
    // Six tenths of a standing jump's 24.84, about 14.9, while 18 is far above the walking speed
    // of 7.
    EXPECT_EQ(pyxa.jumpSpeed, 24.84 * 0.6);
}

// Something harmful that lies in her way.
class_hazard& attackAhead(const oPlayer& pyxa) {
    // Within the first dash step of 90 px. Tests may move it or change its flags before they dash.
    class_hazard& hazard = spawn<class_hazard>(pyxa.x + 70, pyxa.y);
    hazard.mask = dashHB_Med;
    hazard.attackDamage = 1;
    hazard.counterable = true;
    return hazard;
}

TEST(Dodge, ADashIntoAnAttackStopsTimeForASecond) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    attackAhead(pyxa);
    dash(world, 1, 0);
    world.runUntil([&] { return pyxa.dashDodge; }, 3);
    EXPECT_EQ(globals().hitstopFrames, 60);
    EXPECT_EQ(game().globalShader, GLOBAL_SHADER_TIMESTOP);
    EXPECT_EQ(pyxa.rezPercent, 5);
    EXPECT_EQ(countOf<oNode>(), 5);

    world.run(20);
    // Measured 20 frames into the stop, so that the dash itself adds nothing to the distance
    // below. The 40 frames left at a walk of 7 make at most 280 px, of which 200 are asked for.
    const Real x = pyxa.x;
    world.hold(Key::Right);
    EXPECT_EQ(20 + world.runUntil([&] { return !pyxa.timeStopped; }), 60);
    EXPECT_GT(pyxa.x, x + 200) << "she alone moves";
    EXPECT_EQ(pyxa.dashes, 0);
    EXPECT_EQ(pyxa.HP, 4);
    EXPECT_GE(pyxa.recoveryFrames, 14);
    EXPECT_FALSE(screenIsShaded());
}

TEST(Dodge, DependsOnWhatSheMeets) {
    struct Case {
        bool counterable, special;
        Real hitstop;
        bool counter;
    };
    // An attack with neither flag stops no time, a specDodgeable one stops it for 180 frames
    // without a counter, and a counterable one for 60 with it. She passes through unhurt in all
    // three cases.
    for (const Case& met : {Case{false, false, 0, false}, Case{false, true, 180, false}, Case{true, false, 60, true}}) {
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        class_hazard& hazard = attackAhead(pyxa);
        hazard.x = pyxa.x + 45;
        hazard.counterable = met.counterable;
        hazard.specDodgeable = met.special;
        dash(world, 1, 0);
        world.run();
        EXPECT_EQ(globals().hitstopFrames, met.hitstop);
        EXPECT_EQ(pyxa.dashDodge, met.counter);
        EXPECT_EQ(pyxa.HP, 4);
    }
}

// An enemy that stays as it is put.
struct Statue : class_enemy {
    // Without a step of its own the enemy keeps the state and attackPrep the test gave it.
    void step() override {}
};

TEST(Dodge, AnEnemyBodyOpensItOnlyOnceItsAttackIsUnderWay) {
    struct Case {
        EnemyState state;
        Real attackPrep;
        bool dodges;
    };
    // An attackPrep of 5 means the blow is still being prepared, which opens no dodge even in the
    // attack state.
    for (const Case& met :
         {Case{ENEMY_STATE_ATTACK, 0, true}, Case{ENEMY_STATE_ATTACK, 5, false}, Case{ENEMY_STATE_FREE, 0, false}}) {
        TestWorld world(plain());
        oPlayer& pyxa = standing(world);
        Statue& enemy = spawn<Statue>(pyxa.x + 45, pyxa.y);
        enemy.mask = dashHB_Med;
        enemy.state = met.state;
        enemy.attackPrep = met.attackPrep;
        enemy.attackDamage = 1;
        dash(world, 1, 0);
        world.run();
        EXPECT_EQ(pyxa.dashDodge, met.dodges);
        EXPECT_EQ(globals().hitstopFrames, met.dodges ? 60 : 0);
        EXPECT_EQ(pyxa.HP, 4);
    }
}

TEST(Dodge, AForcedOneNeedsNoContactAndProlongsAStop) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    // No frame runs between the calls, so the hitstop does not wear off: after the first 60 each
    // dodge adds 120, up to 420. The flag is set again before each call.
    for (Real hitstop : {60, 180, 300, 420, 420}) {
        pyxa.forceDodge = true;
        PlayerCheckHit(pyxa);
        EXPECT_EQ(globals().hitstopFrames, hitstop);
    }
}

// Puts an enemy 400 px ahead and marks it as if she had just hit it. All of this must be in place
// before the dash key is tapped, or the tap gives a plain dash.
class_attackable& markTarget(oPlayer& pyxa) {
    class_attackable& target = spawn<class_attackable>(pyxa.x + 400, pyxa.y);
    target.mask = dashHB_Med;
    pyxa.canHomingDash = true;
    pyxa.lastEnemyHit = target;
    phantomDashTarget(target);
    return target;
}

TEST(PhantomDash, FliesPastTheMarkedEnemyForBothCharges) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    const class_attackable& target = markTarget(pyxa);
    world.tap(dashKey);
    const Real start = pyxa.x;
    world.run(2);
    // She flies 60 px a frame. The whole way is 400 to the target and 96 beyond it, so the wait of
    // 10 frames below is enough.
    EXPECT_EQ(pyxa.x - start, 120);
    world.runUntil([&] { return pyxa.state == PLAYER_STATE_FREE; }, 10);
    EXPECT_EQ(pyxa.x, target.x + 96);
    EXPECT_EQ(pyxa.dashes, 0);
    EXPECT_EQ(pyxa.seriesTimer, 12);
}

TEST(PhantomDash, EndsIfItsTargetVanishes) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.dashTargetDist = 500;
    class_attackable& target = markTarget(pyxa);
    world.tap(dashKey);
    const Real start = pyxa.x;
    // The reference is dead from here on. She must stop where she is on the next frame, and the
    // reticle must go as well.
    destroy(target);
    world.run();
    EXPECT_EQ(pyxa.state, PLAYER_STATE_FREE);
    EXPECT_EQ(pyxa.x, start);
    EXPECT_FALSE(any<oPhantomDashReticle>());
}

TEST(HyperDash, LastsAndSteersWhileHeld) {
    TestWorld world(plain());
    oPlayer& pyxa = standing(world);
    pyxa.form = PLAYER_FORM_HYPER;
    pyxa.nodes = 100;
    liftHigh(world);
    pyxa.hyperFlight = true;

    world.hold(dashKey);
    world.run();
    expectCourse(world, pyxa.velX, {30, 30, 26});
    // Far beyond the length of a plain dash, to show that holding the key keeps this one going.
    // Left then turns it round within a single frame at full speed.
    world.run(12);
    world.hold(Key::Left);
    expectCourse(world, pyxa.velX, {-26});

    world.release(dashKey);
    EXPECT_EQ(world.runUntil([&] { return pyxa.state == PLAYER_STATE_FREE; }), 2);
    EXPECT_EQ(pyxa.velX, -26);
    EXPECT_TRUE(pyxa.hyperMomentum);
}

}  // namespace
}  // namespace qp
