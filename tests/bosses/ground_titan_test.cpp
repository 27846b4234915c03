// What the shared table of fights does not show of the ground titan, its shoulder and the drill wheel.
#include "art/bosses/ground_titan.h"
#include "art/bosses/deradu/wall.h"
#include "bosses/arenas.h"
#include "bosses/ground_titan/ground_titan.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/gimmick.h"
#include "player/body.h"

namespace qp {
namespace {

constexpr std::string_view bareFloor = R"(
    #..........................#
    #..........................#
    #..........................#
    #..........................#
    #.P.........a..............#
    ############################)";

oGroundTitan_B& topHand() { return the<oGroundTitan_B>(); }
oGroundTitan& bottomHand() { return the<oGroundTitan>(); }

// Both hands free at their posts, with nothing of their own going on; ready to choose at once, or not for a while.
void bothFree(TitanRock& fight, Real cooldown = 1) {
    fight.ready();
    for (class_groundTitan& hand : each<class_groundTitan>()) {
        clearEnemyHitboxes(hand);
        hand.state = ENEMY_STATE_FREE;
        hand.standAtPost();
        hand.attackScript = hand.lastAttack = {};
        hand.attackCD = cooldown;
        hand.restFrames = 0;
    }
}

void start(class_attackable& self, EnemyScript attack) {
    self.elapsedATKFrames = 0;
    startAttack(self, attack);
}

void drill(oPlayer& pyxa) {
    startGimmick(pyxa, PlayerGimmick_Drill);
    pyxa.drillJump = false;
}

// --- The hands ---

// A hand on its own knows no partner's box and has no partner to answer: it fights in the bottom hand's box, and only
// goes on with what it did last.
TEST(GroundTitan, AHandAloneKeepsTheTitansBoxAndRepeatsOnlyWhatItDid) {
    TestWorld world(bareFloor, {.placed = {{'a', kind<oGroundTitan_B>}}});
    oGroundTitan_B& hand = topHand();
    EXPECT_EQ(hand.arenaLeft, 2560);
    EXPECT_EQ(hand.arenaRight, 3824);
    EXPECT_EQ(hand.arenaGroundY, 704);
    EXPECT_EQ(hand.arenaTopY, 32);
    EXPECT_EQ(hand.arenaMidY, 384);

    world.run(300);
    EXPECT_EQ(hand.state, ENEMY_STATE_FREE) << "nothing to repeat";

    hand.lastAttack = hand.attackScript = GRD_ATK_Punch;
    hand.attackCD = 1;
    world.run(2);
    EXPECT_EQ(hand.state, ENEMY_STATE_ATTACK);
    EXPECT_EQ(hand.attackScript, EnemyScript(GRD_ATK_Punch));
}

// The top hand is whole again after every blow and the bottom hand takes the damage and the break; a hand whose
// intangibility runs ignores the blow. Only a blow while she drills throws her back.
TEST(GroundTitan, TheTopHandPassesItsBlowsOnAndThrowsBackOnlyADrill) {
    struct Case {
        bool drilling;
        Real iFrames;
        Real bottomHP;
        bool thrownBack;
    };
    for (const Case& row : {Case{false, 0, 185, false}, Case{true, 0, 185, true}, Case{true, 10, 200, false}}) {
        SCOPED_TRACE(row.drilling);
        TitanRock fight;
        fight.ready();
        oGroundTitan_B& top = topHand();
        oGroundTitan& bottom = bottomHand();
        if (row.drilling) {
            player().x = 3000;
            player().y = 560;
            drill(player());
        }
        top.iFrames = row.iFrames;
        top.HP = 185;
        top.breakPercent = 40;
        bottom.breakPercent = 60;
        top.hitThisFrame = true;
        fight.holdOff();
        fight.run();

        EXPECT_EQ(bottom.HP, row.bottomHP);
        if (row.iFrames == 0) {
            EXPECT_EQ(top.HP, 200);
            EXPECT_EQ(top.breakPercent, 0);
            EXPECT_GT(bottom.breakPercent, 50) << "the larger of the two";
        }
        EXPECT_EQ(player().drillAddlX < -30, row.thrownBack);
    }
}

struct Choice {
    std::string_view what;
    bool top;             // the hand that chooses
    Real herY;            // where she is
    bool drilling;        //
    EnemyScript partner;  // the other hand's attack, if it attacks
    EnemyScript partnerLast, ownLast;
    std::vector<EnemyScript> outcomes;  // none: it waits
};

TEST(GroundTitan, EachHandChoosesByWhereSheIsAndWhatTheOtherHandDoes) {
    const EnemyScript punch = GRD_ATK_Punch, lockdown = GRD_ATK_Lockdown, vertical = GRD_ATK_Vertical,
                      clap = GRD_ATK_Clap, none;
    const std::vector<Choice> choices = {
        {"she is high: the top hand punches", true, 200, false, none, none, none, {punch}},
        {"she is high: the bottom hand waits", false, 200, false, none, none, none, {}},
        {"low but on foot: neither hand", false, 560, false, none, none, none, {}},
        {"low but on foot: nor the top hand", true, 560, false, none, none, none, {}},
        {"drilling low: the bottom hand punches", false, 560, true, none, none, none, {punch}},
        {"a partner punching is answered", false, 560, true, punch, none, none, {lockdown, punch}},
        {"a partner just done punching too", false, 560, true, none, punch, none, {lockdown, punch}},
        {"a partner's lockdown always with one", true, 200, false, lockdown, none, none, {lockdown}},
        {"after its own lockdown, a clap", true, 200, false, none, none, lockdown, {clap}},
        {"a partner's strike calls for it out of the zone", true, 560, false, vertical, none, none, {clap}},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.what);
        std::vector<EnemyScript> seen;
        for (int seed = 1; seed <= 12; ++seed) {
            TitanRock fight(seed);
            bothFree(fight);
            if (choice.drilling) drill(player());
            class_groundTitan& self = choice.top ? static_cast<class_groundTitan&>(topHand()) : bottomHand();
            class_groundTitan& other = *self.partner();
            if (choice.partner) {
                other.state = ENEMY_STATE_ATTACK;
                other.attackScript = choice.partner;
            }
            other.lastAttack = choice.partnerLast;
            self.lastAttack = choice.ownLast;
            self.playerY = choice.herY;
            GroundTitanAttackCheck(self);
            if (self.state == ENEMY_STATE_ATTACK) {
                if (std::ranges::find(seen, self.attackScript) == seen.end()) seen.push_back(self.attackScript);
            } else {
                EXPECT_EQ(self.attackCD, 25);
            }
        }
        EXPECT_EQ(seen.size(), choice.outcomes.size());
        for (const EnemyScript& outcome : choice.outcomes) EXPECT_NE(std::ranges::find(seen, outcome), seen.end());
    }
}

// Six walls of three spike balls come in from the right with the drill ground shut, each with one gap two balls
// high; two seconds in, the idle hand strikes.
TEST(GroundTitan, ALockdownSendsWallsWithOneGapAndMakesTheIdleHandStrike) {
    TitanRock fight;
    bothFree(fight, 600);
    oGroundTitan_B& top = topHand();
    start(top, GRD_ATK_Lockdown);
    fight.run(2);

    std::map<int, std::vector<Real>> walls;
    for (const oDeraduGordo& ball : each<oDeraduGordo>()) walls[toInt(ball.x / 64)].push_back(ball.y);
    ASSERT_EQ(walls.size(), 6u);
    const Real height = info(sDeraduGordo).height;
    for (auto& [column, heights] : walls) {
        ASSERT_EQ(heights.size(), 3u);
        std::ranges::sort(heights);
        int gaps = 0;
        for (std::size_t i = 0; i + 1 < heights.size(); ++i) gaps += heights[i + 1] - heights[i] > height * 1.5;
        EXPECT_LE(gaps, 1) << "its two empty slots are side by side";
    }

    runUnhurt(
        fight, [&] { return top.elapsedATKFrames > 120; }, 200);
    EXPECT_EQ(bottomHand().state, ENEMY_STATE_ATTACK);
    EXPECT_EQ(bottomHand().attackScript, EnemyScript(GRD_ATK_Vertical));
    EXPECT_EQ(bottomHand().lastAttack, EnemyScript(GRD_ATK_Vertical));
}

// A clap waits while the other hand strikes, and then runs on both hands at once, raises its spikes along the middle
// and leaves both free with nothing to remember.
TEST(GroundTitan, AClapWaitsForTheOtherHandAndThenRunsOnBoth) {
    TitanRock fight;
    bothFree(fight, 600);
    oGroundTitan_B& top = topHand();
    oGroundTitan& bottom = bottomHand();
    start(bottom, GRD_ATK_Vertical);
    start(top, GRD_ATK_Clap);
    for (int frame = 0; frame < 60; ++frame) {
        Fight::protectPlayer();
        fight.run();
    }
    EXPECT_EQ(top.elapsedATKFrames, 0) << "waits";
    for (const oDrillBarrier& lid : each<oDrillBarrier>()) EXPECT_FALSE(lid.solid);

    runUnhurt(
        fight, [&] { return bottom.attackScript == EnemyScript(GRD_ATK_Clap); }, 300);
    bool met = false;
    runUnhurt(fight, [&] {
        met |= top.box().bottom > bottom.box().top;
        return top.state == ENEMY_STATE_FREE;
    });
    EXPECT_TRUE(met);
    EXPECT_TRUE(any<oGroundTitan_spike>());
    for (const class_groundTitan& hand : each<class_groundTitan>()) {
        EXPECT_EQ(hand.state, ENEMY_STATE_FREE);
        EXPECT_FALSE(hand.lastAttack);
        EXPECT_EQ(hand.y, hand.yStart);
    }
}

// The punch goes no further than 32 px past the left of the box, and the vertical strike takes its aim from no further
// right than the box's right.
TEST(GroundTitan, ItsBlowsKeepToItsBox) {
    TitanRock fight;
    bothFree(fight, 600);
    oGroundTitan& hand = bottomHand();
    Real leftmost = hand.x;
    fight.provoke(GRD_ATK_Punch, 600);
    fight.sitOutAttack([&] { leftmost = min(leftmost, hand.x); });
    EXPECT_GE(leftmost, hand.arenaLeft - 32);
    EXPECT_LT(leftmost, hand.arenaMidX);
    EXPECT_EQ(hand.x, hand.xStart);

    start(hand, GRD_ATK_Vertical);
    runUnhurt(fight, [&] { return hand.elapsedATKFrames >= 16; });
    EXPECT_LE(hand.x, hand.arenaRight);
    EXPECT_EQ(hand.rotation, -90);
}

// Spikes that stand in view for 8 frames continue their line once; one that goes before then never does.
TEST(GroundTitan, ASpikeContinuesItsLineOnlyAfterEightFramesInView) {
    TitanRock fight;
    bothFree(fight, 600);
    const auto spikesAfterOne = [&](Real x, Real y) {
        destroyAll<oGroundTitan_spike>();
        spawn<oGroundTitan_spike>(x, y);
        int most = 0;
        fight.runUntil([&] {
            fight.holdOff();
            int spikes = 0;
            for ([[maybe_unused]] const oGroundTitan_spike& spike : each<oGroundTitan_spike>()) ++spikes;
            most = max(most, spikes);
            return most > 1 || !any<oGroundTitan_spike>();
        });
        return most;
    };
    EXPECT_EQ(spikesAfterOne(3000, 384), 2);
    EXPECT_EQ(spikesAfterOne(3000, 900), 1) << "out of view";
}

// When the bottom hand falls the top hand stops at once, and both go with the spike balls once the KO is over.
TEST(GroundTitan, BothHandsGoWhenTheBottomHandFalls) {
    TitanRock fight;
    bothFree(fight, 600);
    oGroundTitan_B& top = topHand();
    start(top, GRD_ATK_Lockdown);
    fight.run(5);
    bottomHand().HP = 0;
    fight.run(2);
    EXPECT_EQ(top.state, ENEMY_STATE_DEAD);
    fight.runUntil([] { return !any<class_groundTitan>(); }, 1200);
    EXPECT_FALSE(any<oDeraduGordo>());
}

// --- The shoulder ---

// Outside an arena it waits for good. In its arena a blow bounces her off and beams her down at one edge of its
// floor with 5 REZ more, and it takes no second blow for 45 frames.
TEST(GroundTitanShoulder, BeamsHerToAnEdgeOfItsFloorAfterEachBlow) {
    {
        TestWorld world(bareFloor, {.placed = {{'a', kind<oGroundTitan_shoulder>}}});
        oGroundTitan_shoulder& shoulder = the<oGroundTitan_shoulder>();
        shoulder.hitThisFrame = true;
        world.run(60);
        EXPECT_EQ(shoulder.state, ENEMY_STATE_FREE);
        EXPECT_EQ(player().visible, true);
    }
    TitanShaft fight;
    oGroundTitan_shoulder& shoulder = fight.ready();
    for (int blow = 0; blow < 4; ++blow) {
        const Real rez = player().rezPercent;
        shoulder.hitThisFrame = true;
        fight.run(2);
        EXPECT_NEAR(player().rezPercent.value(), rez.value() + 5, 1);
        EXPECT_EQ(shoulder.state, ENEMY_STATE_ACTION);
        fight.run(40);
        EXPECT_TRUE(shoulder.intangible);
        fight.runUntil([&] { return shoulder.state == ENEMY_STATE_FREE; }, 200);
        EXPECT_TRUE(player().x == shoulder.arenaLeft || player().x == shoulder.arenaRight);
        EXPECT_NEAR(player().y.value(), shoulder.arenaGroundY.value(), 40);
        EXPECT_TRUE(player().visible);
        EXPECT_EQ(player().state, PLAYER_STATE_FREE);
    }
}

// --- The drill wheel ---

oDrillWheel_spike& claw(int i) { return *the<oDrillWheel>().claws[i]; }

// An armed claw passes on what it takes up to its 35; what it took before it was armed it passes on as it is armed,
// unless it was broken by then. Four broken claws end the wheel, whatever health it has left.
TEST(DrillWheel, ItsClawsPassOnWhatTheyTakeUpToTheirBreak) {
    {
        TestWorld world(bareFloor, {.placed = {{'a', kind<oDrillWheel>}}});
        world.run(60);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(claw(i).spikesInit) << "no arena, no arming";
    }
    WheelPit fight;
    oDrillWheel& wheel = the<oDrillWheel>();
    claw(1).HP -= 10;
    claw(1).hitThisFrame = true;
    claw(2).HP = 0;
    claw(2).hitThisFrame = true;
    fight.ready();
    EXPECT_EQ(wheel.HP, 130) << "10 passed on as it was armed, the broken claw's nothing";
    EXPECT_EQ(claw(2).sprite, Sprite(sDrillWheel_spikeBroke));

    claw(0).totalDamageTaken = 20;
    claw(0).HP -= 50;
    claw(0).hitThisFrame = true;
    fight.holdOff();
    fight.run(2);
    EXPECT_EQ(wheel.HP, 115);
    EXPECT_EQ(claw(0).sprite, Sprite(sDrillWheel_spikeBroke));

    for (int i : {1, 3}) {
        claw(i).HP = 0;
        claw(i).hitThisFrame = true;
    }
    fight.holdOff();
    fight.runUntil([] { return !any<oDrillWheel>() && !any<oDrillWheel_spike>(); }, 60);
}

// Its seven rocks leave to the left at speeds that stay within 1 and 7, and each breaks at the floor or on her as she
// reels.
TEST(DrillWheel, ItsRocksKeepToTheirSpeedsAndBreakAtTheFloorOrOnHer) {
    for (int seed = 1; seed <= 4; ++seed) {
        WheelPit fight(seed);
        fight.ready();
        int thrown = 0;
        fight.provoke(GRD_ATK_RockShot, 600);
        fight.sitOutAttack([&] {
            for (const oGroundTitan_rock& rock : each<oGroundTitan_rock>()) {
                if (rock.velY > -21.5) continue;  // thrown before this frame
                ++thrown;
                EXPECT_GE(-rock.velX, 1);
                EXPECT_LE(-rock.velX, 7);
            }
        });
        EXPECT_EQ(thrown, 7);
        fight.runUntil([] { return !any<oGroundTitan_rock>(); }, 300);
    }
    WheelPit fight;
    fight.ready();
    const Ref<oGroundTitan_rock> rock = spawn<oGroundTitan_rock>(player().x, player().y);
    fight.runUntil([&] {
        if (!rock.alive()) return true;
        rock->x = player().x;
        rock->y = player().y;
        rock->velY = -5;  // on its way up: not at its floor
        return false;
    });
    EXPECT_EQ(player().state, PLAYER_STATE_HIT);
}

}  // namespace
}  // namespace qp
