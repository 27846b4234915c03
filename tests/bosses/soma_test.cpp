#include "art/rivals/soma/soma.h"
#include "art/bosses/deradu/brute.h"
#include "art/rivals/soma/spike_ball.h"
#include "bosses/arenas.h"
#include "combat/moves.h"
#include "dialogue/cutins/forte.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/textbox.h"
#include "gimmicks/pickups/star_node.h"
#include "player/terrain.h"
#include "progress/achievements.h"
#include "rivals/soma/drill_clone.h"
#include "rivals/soma/ground_spike.h"
#include "rivals/soma/shelved.h"
#include "rivals/soma/spike_ball.h"
#include "stage/arena/delayer.h"

namespace qp {
namespace {

// Knocks her out, and runs until the still of the KO is over and the scene after it has been read.
void knockOut(DrillPit& fight) {
    const Ref<oSoma> soma = fight.boss();
    soma->HP = 0;
    fight.runUntil([&] { return !soma.alive() || (soma->boomTimer < soma->maxBoomTimer && !inHitstop()); }, 400);
    fight.readUntil([] { return !cutscene().cutsceneActive; }, 1200);
}

bool inSecondArena(const Instance& self) { return self.y < 6500 && self.x > DrillPit::secondChamber.left; }

// Into the second arena, where she opens with her drill punch.
oSoma& secondArena(DrillPit& fight) {
    oSoma& soma = fight.ready();
    knockOut(fight);
    fight.runUntil([&] { return soma.phase == BOSS_PHASE_TWO; }, 500);
    fight.runUntil([] { return inSecondArena(player()); }, 120);
    return soma;
}

// What she picks once she is free to, rested, and with that attack the last she made.
EnemyScript choiceAfter(oSoma& soma, EnemyScript last) {
    soma.state = ENEMY_STATE_FREE;
    soma.attackCD = 0;
    soma.restFrames = 0;
    soma.attackScript = soma.lastAttack = last;
    SomaAttackCheck(soma);
    return soma.attackScript;
}

TEST(Soma, FightsBothArenasOpensTheSecondWithHerDrillAndLeavesByTheWayOut) {
    DrillPit fight;
    oSoma& soma = fight.ready();
    knockOut(fight);
    EXPECT_TRUE(any<oForteTrans>());
    fight.runUntil([&] { return soma.phase == BOSS_PHASE_TWO; }, 500);
    EXPECT_EQ(soma.HP, 180);
    EXPECT_EQ(soma.arenaLeft, DrillPit::secondBoxLeft);
    EXPECT_EQ(soma.attackScript, EnemyScript{SOM_ATK_DrillPunch});
    EXPECT_EQ(soma.state, ENEMY_STATE_ATTACK);
    fight.runUntil([] { return inSecondArena(player()); }, 120);
    EXPECT_TRUE(inSecondArena(soma));

    fight.run(90);
    const Ref<oSoma> gone = soma;
    soma.HP = 0;
    fight.readUntil([&] { return !gone.alive() && !cutsceneIsActive(); }, 1500);
    EXPECT_GT(player().y, 7800) << "her farewell is back where the fight began";
    EXPECT_FALSE(cutsceneIsActive());
    EXPECT_FALSE(any<oArena>());
    EXPECT_FALSE(any<oBossArenaDelayer>());
}

// Back at her start she is out of view; her ending must still come once the box is closed.
TEST(Soma, HerEndingWaitsForAnOpenBoxToClose) {
    DrillPit fight;
    oSoma& soma = secondArena(fight);
    fight.run(90);
    const Ref<oSoma> gone = soma;
    soma.HP = 0;
    fight.runUntil([&] { return soma.boomTimer == soma.maxBoomTimer - 1; }, 10);
    start_dialogue(soma, "CUT_Intro");
    fight.runUntil([&] { return soma.endingStarted; }, 400);
    fight.run(60);
    EXPECT_TRUE(gone.alive());

    closeTextboxNow();
    fight.readUntil([&] { return !gone.alive(); }, 1200);
}

// From a standstill she boosts at 21 and brakes into her running band; she overshoots the player, leans back
// against her speed to turn, and comes at her again, over and over.
TEST(Soma, SheBoostsOvershootsThePlayerAndTurnsBackAtHer) {
    DrillPit fight;
    oSoma& soma = fight.ready();
    player().x = soma.arenaMidX;
    soma.x = soma.arenaRight - 40;
    soma.velX = 0;
    soma.actionCD = 0;
    Real fastest = 0;
    int passes = 0;
    bool leanedBack = false;
    int side = sideOfPlayer(soma);
    for (int frame = 0; frame < 300; ++frame) {
        fight.protectPlayer();
        soma.attackCD = soma.maxAttackCD;
        fight.run();
        fastest = max(fastest, abs(soma.velX));
        leanedBack |= soma.sprite == sSoma_runB;
        if (sideOfPlayer(soma) != side) ++passes;
        side = sideOfPlayer(soma);
    }
    EXPECT_EQ(fastest, 21);
    EXPECT_GE(passes, 4);
    EXPECT_TRUE(leanedBack);
}

TEST(Soma, ABoostFromAnEdgeHeadsForTheMiddleEvenWithThePlayerBehind) {
    DrillPit fight;
    oSoma& soma = fight.ready();
    soma.x = soma.arenaRight;
    player().x = soma.arenaRight + 30;
    soma.velX = 0;
    soma.state = ENEMY_STATE_ACTION;
    soma.actionScript = SOM_ACT_Boost;
    soma.actionFrames = 0;
    SOM_ACT_Boost(soma);
    EXPECT_EQ(soma.velX, -21);
    EXPECT_EQ(soma.state, ENEMY_STATE_FREE);
    EXPECT_EQ(soma.actionCD, soma.maxActionCD);
}

TEST(Soma, TheHiddenHoldKeepsHerUntouchableAndStillOnlyInHerFirstArena) {
    DrillPit fight;
    oSoma& soma = fight.ready();
    SOM_ACT_Invisible(soma);
    const Real x = soma.x;
    fight.run(300);
    EXPECT_EQ(soma.state, ENEMY_STATE_ACTION);
    EXPECT_TRUE(soma.intangible);
    EXPECT_TRUE(soma.ultimateIntangible);
    EXPECT_GT(soma.iFrames, 0);
    EXPECT_LT(abs(soma.x - x), 1);

    soma.phase = BOSS_PHASE_TWO;
    soma.state = ENEMY_STATE_FREE;
    soma.actionScript = {};
    SOM_ACT_Invisible(soma);
    EXPECT_EQ(soma.state, ENEMY_STATE_FREE);
    EXPECT_FALSE(soma.actionScript);
}

// Once at 32 in her first arena; twice at 40 in her second, where only the second lunge leaves a star node. A parry
// of the first punch there still leads into the second.
TEST(Soma, TheDrillPunchLungesOnceOrTwiceAndOnlyTheSecondLeavesAStar) {
    struct Case {
        bool secondArena, parryFirst;
        int lunges;
        Real speed;
        int stars;
    };
    for (const Case c : {Case{false, false, 1, 32, 0}, Case{true, false, 2, 40, 1}, Case{true, true, 1, 40, 1}}) {
        SCOPED_TRACE(testing::Message() << c.secondArena << c.parryFirst);
        DrillPit fight;
        oSoma& soma = c.secondArena ? secondArena(fight) : fight.ready();
        if (c.secondArena) {
            fight.sitOutAttack();
            fight.run(30);
            fight.holdOff();
        }
        destroyAll<oStarNode>();
        soma.x = soma.arenaRight - 40;
        fight.provoke(SOM_ATK_DrillPunch, 300);
        int lunges = 0;
        bool parried = false;
        Real fastest = 0, top = 0;
        fight.sitOutAttack([&] {
            top = max(top, abs(soma.velX));
            if (c.parryFirst && !parried && soma.elapsedATKFrames == 20) parried = soma.parriedThisFrame = true;
            if (abs(soma.velX) > fastest + 5) ++lunges;
            fastest = max(fastest, abs(soma.velX));
            if (abs(soma.velX) < 1) fastest = 0;
        });
        EXPECT_EQ(lunges, c.lunges);
        EXPECT_EQ(top, c.speed);
        EXPECT_EQ(countOf<oStarNode>(), c.stars);
    }
}

TEST(Soma, HerRegularPicksNeverRepeatTheStompAndTheSpinComesOnceItsCooldownIsSpent) {
    DrillPit fight;
    oSoma& soma = fight.ready();
    soma.strongAtkCD = 1e9;
    for (int i = 0; i < 200; ++i) EXPECT_NE(choiceAfter(soma, SOM_ATK_Stomp), EnemyScript{SOM_ATK_Stomp});
    soma.strongAtkCD = 0;
    EXPECT_EQ(choiceAfter(soma, SOM_ATK_Kicks), EnemyScript{SOM_ATK_Spin});
    EXPECT_EQ(soma.strongAtkCD, soma.maxStrongAtkCD);

    // In the air she only waits to land.
    soma.onGround = false;
    soma.y -= 200;
    EXPECT_EQ(choiceAfter(soma, SOM_ATK_Kicks), EnemyScript{SOM_ATK_Kicks});
    EXPECT_EQ(soma.state, ENEMY_STATE_FREE);
    EXPECT_GE(soma.attackCD, 5);
}

// The stomp leaps where she stands and lands over the player; two chains run out from her along the floor.
TEST(Soma, TheStompLandsOverThePlayerAndSendsSpikesBothWays) {
    DrillPit fight;
    oSoma& soma = fight.ready();
    soma.x = soma.arenaRight - 40;
    fight.provoke(SOM_ATK_Stomp, 200);
    Real lowest = soma.y;
    std::set<int> ways;
    Real leftmost = soma.x, rightmost = soma.x;
    fight.sitOutAttack([&] { lowest = min(lowest, soma.y); });
    EXPECT_LT(lowest, soma.arenaMidY - 32);
    EXPECT_LT(abs(soma.x - player().x), 64);
    fight.runUntil([&] {
        for (const oSomaSpike2& spike : each<oSomaSpike2>()) {
            ways.insert(toInt(spike.createDirX));
            leftmost = min(leftmost, spike.x);
            rightmost = max(rightmost, spike.x);
            EXPECT_EQ(spike.y, soma.arenaGroundY);
        }
        fight.holdOff();
        return !any<oSomaSpike2>();
    });
    EXPECT_EQ(ways, (std::set<int>{-1, 1}));
    EXPECT_LT(leftmost, soma.arenaLeft);
    EXPECT_GT(rightmost, soma.arenaRight);
}

// The spin winds up in the middle, then races from wall to wall: it turns only at solids, and leaves two stars.
TEST(Soma, TheSpinRacesFromWallToWallAndLeavesTwoStars) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        DrillPit fight;
        oSoma& soma = second ? secondArena(fight) : fight.ready();
        if (second) {
            fight.sitOutAttack();
            fight.holdOff();
        }
        destroyAll<oStarNode>();
        fight.provoke(SOM_ATK_Spin, 100);
        int turns = 0, lastDir = 0;
        Real atWindUp = 0;
        fight.sitOutAttack([&] {
            if (soma.elapsedATKFrames == 40) atWindUp = soma.x;
            if (soma.elapsedATKFrames <= 121 || soma.elapsedATKFrames >= 300) return;
            EXPECT_EQ(abs(soma.velX), second ? 34 : 17);
            if (lastDir && sign(soma.velX) != lastDir) ++turns;
            lastDir = sign(soma.velX);
            EXPECT_GT(soma.x, soma.arenaLeft - 64);
            EXPECT_LT(soma.x, soma.arenaRight + 64);
        });
        EXPECT_EQ(atWindUp, soma.arenaMidX);
        EXPECT_GE(turns, 5);
        EXPECT_EQ(countOf<oStarNode>(), 2);
    }
}

// However soon her farewell ends, skipped with no line left to read, she is gone with it.
TEST(Soma, SheIsGoneWhenHerFarewellEndsBeforeHerTeleport) {
    DrillPit fight;
    fight.ready();
    skipThroughAFarewell(fight, CUT_PD4_B5, CUT_PD4_B5_End);
    EXPECT_FALSE(any<oSoma>());
    EXPECT_TRUE(game().canPause);
}

// --- Genevict's spike ball ---

// Her opening punch sat out, and the ball back at rest where the room left it, far from her.
oSomaSpikeball& restingBall(DrillPit& fight) {
    oSoma& soma = secondArena(fight);
    fight.sitOutAttack();
    fight.holdOff();
    oSomaSpikeball& ball = the<oSomaSpikeball>();
    ball.active = false;
    ball.cooldown = ball.ballSpeedX = ball.ballSpeedY = 0;
    ball.x = DrillPit::secondMidX;
    ball.y = DrillPit::secondChamber.bottom - 48;
    soma.x = soma.arenaRight - 40;
    return ball;
}

// Her blow meets the ball where it lies.
void knock(oSoma& soma, oSomaSpikeball& ball, Real dx, Real dy) {
    const std::pair<Real, Real> home{soma.x, soma.y};
    soma.x = ball.x;
    soma.y = ball.y;
    CreateEnemyHitbox(soma, sSomaSpikeball_mask, 10, true, 0);
    SOM_ACT_HitBall(soma, dx, dy);
    clearEnemyHitboxes(soma);
    std::tie(soma.x, soma.y) = home;
}

// Knocked at each wall, or left inside one, it rolls on at 8 and turns at every solid: it never stays in one.
TEST(Soma, TheSpikeBallBouncesOffEverySolidAndNeverStaysInOne) {
    struct Case {
        std::string_view name;
        Real x, y, dx, dy;
    };
    const auto [left, ceiling, right, floor] = DrillPit::secondChamber;
    const Real middle = DrillPit::secondMidX;
    for (const Case c :
         {Case{"left wall", left + 60, floor - 100, -10, -1}, Case{"right wall", right - 60, floor - 100, 10, -1},
          Case{"floor", middle, floor - 48, 3, 10}, Case{"ceiling", middle, ceiling + 100, 2, -10},
          Case{"corner", left + 50, floor - 50, -10, 10}, Case{"inside the left wall", left + 32, floor - 100, -10, -2},
          Case{"inside the floor", middle, floor - 30, 1, 10}}) {
        SCOPED_TRACE(c.name);
        DrillPit fight;
        oSomaSpikeball& ball = restingBall(fight);
        oSoma& soma = fight.boss();
        ball.x = c.x;
        ball.y = c.y;
        knock(soma, ball, c.dx, c.dy);
        ASSERT_TRUE(ball.active);
        EXPECT_NEAR(lengthOf(ball.ballSpeedX, ball.ballSpeedY).value(), 8, 1e-9);

        int framesInASolid = 0, turnsX = 0, turnsY = 0;
        Real leftmost = ball.x, rightmost = ball.x, highest = ball.y, lowest = ball.y;
        for (int frame = 0; frame < 400; ++frame) {
            const Real headingX = ball.ballSpeedX, headingY = ball.ballSpeedY;
            fight.protectPlayer();
            fight.holdOff();
            fight.run();
            framesInASolid += CollisionCheck(ball, ball.x, ball.y);
            turnsX += sign(ball.ballSpeedX) == -sign(headingX) && headingX != 0;
            turnsY += sign(ball.ballSpeedY) == -sign(headingY) && headingY != 0;
            leftmost = min(leftmost, ball.x);
            rightmost = max(rightmost, ball.x);
            highest = min(highest, ball.y);
            lowest = max(lowest, ball.y);
        }
        EXPECT_LE(framesInASolid, 1);
        EXPECT_GE(turnsX + turnsY, 2);
        EXPECT_NEAR(lengthOf(ball.ballSpeedX, ball.ballSpeedY).value(), 8, 1e-9);
        EXPECT_GT(max(rightmost - leftmost, lowest - highest), 300);
        EXPECT_GT(leftmost, left);
        EXPECT_LT(rightmost, right);
        EXPECT_GT(highest, ceiling);
        EXPECT_LT(lowest, floor);
    }
}

// Rolling back off the wall into her drill, it is knocked at the wall again while she drills on against it.
TEST(Soma, HerDrillPunchesKnockTheBallIntoTheLeftWallOverAndOverWithoutItSticking) {
    DrillPit fight;
    oSomaSpikeball& ball = restingBall(fight);
    oSoma& soma = fight.boss();
    knock(soma, ball, -10, -1);
    int knocks = 0, framesInASolid = 0;
    for (int punch = 0; punch < 6; ++punch) {
        player().x = soma.arenaLeft + 20;
        fight.provoke(SOM_ATK_DrillPunch, 150);
        Real cooled = ball.cooldown;
        fight.sitOutAttack([&] {
            if (soma.elapsedATKFrames == 35) {
                soma.x = soma.arenaLeft + 160 + 20 * punch;
                ball.x = soma.x - 80;
                ball.y = soma.y;
                ball.ballSpeedX = -abs(ball.ballSpeedX);
            }
            knocks += ball.cooldown > cooled;
            cooled = ball.cooldown;
            framesInASolid += CollisionCheck(ball, ball.x, ball.y);
        });
        fight.holdOff();
    }
    EXPECT_GE(knocks, 6);
    EXPECT_EQ(framesInASolid, 0);
    EXPECT_GT(ball.x, soma.arenaLeft);
}

// Resting in view in her second arena, it has a line said about it once; in her first, and before her knock, it
// never moves.
TEST(Soma, TheRestingBallWaitsForHerSecondArenaAndHasItsWordOnce) {
    {
        DrillPit fight;
        oSoma& soma = fight.ready();
        oSomaSpikeball& ball = spawn<oSomaSpikeball>(soma.x - 100, soma.arenaGroundY - 48);
        fight.run();
        knock(soma, ball, 10, 0);
        EXPECT_FALSE(ball.active);
        fight.run(200);
        EXPECT_EQ(ball.easterEggTimer, 135);
    }
    DrillPit fight;
    oSomaSpikeball& ball = restingBall(fight);
    const std::pair<Real, Real> home{ball.x, ball.y};
    int boxes = 0;
    bool open = false;
    for (int frame = 0; frame < 600; ++frame) {
        ball.cooldown = ball.maxCooldown;
        fight.protectPlayer();
        fight.holdOff();
        fight.run();
        boxes += !open && any<obj_textbox>();
        open = any<obj_textbox>();
        closeTextboxNow();
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(ball.active);
    EXPECT_EQ(ball.x, home.first);
}

// A break attack that gets through its guard sends it her way: up or down as she aims, else on its own slant.
TEST(Soma, ABreakThroughTheBallsGuardSendsItAlongHerFacing) {
    struct Case {
        std::string_view name;
        bool breakAttack;
        AttackDir aim;
        Real speedY;
        Real sentX, sentY;
    };
    for (const Case c :
         {Case{"up", true, ATTACK_DIR_UP, 0, -8, -8}, Case{"down", true, ATTACK_DIR_DOWN, -3, -8, 8},
          Case{"level", true, ATTACK_DIR_SIDE, 0, -8, 0}, Case{"rising", true, ATTACK_DIR_SIDE, -3, -8, -8},
          Case{"no break", false, ATTACK_DIR_UP, -3, 6, -3}}) {
        SCOPED_TRACE(c.name);
        DrillPit fight;
        oSomaSpikeball& ball = restingBall(fight);
        ball.active = true;
        ball.y -= 200;
        ball.ballSpeedX = 6;
        ball.ballSpeedY = c.speedY;
        ball.parriedThisFrame = true;
        clearEnemyHitboxes(ball);
        oPlayer& pyxa = player();
        pyxa.state = PLAYER_STATE_ATTACK;
        pyxa.breakAttack = c.breakAttack;
        pyxa.attackDirection = c.aim;
        pyxa.face(-1);
        ball.step();
        EXPECT_EQ(ball.ballSpeedX, c.sentX);
        EXPECT_EQ(ball.ballSpeedY, c.sentY);
        EXPECT_FALSE(ball.parriedThisFrame);
        ASSERT_TRUE(ball.hitbox);
        EXPECT_EQ(ball.hitbox->attackKB, 1);
    }
}

// A break that gets through its guard takes the guard with it for a moment.
TEST(Soma, TheBallsLostGuardIsBackSixteenFramesLater) {
    DrillPit fight;
    oSomaSpikeball& ball = restingBall(fight);
    ball.step();
    ASSERT_TRUE(ball.parryZone);
    destroy(ball.parryZone);
    int frames = 0;
    while (!ball.parryZone && frames < 40) {
        ball.step();
        ++frames;
    }
    EXPECT_EQ(frames, 16);
}

TEST(Soma, TheBallGoesWithHer) {
    DrillPit fight;
    restingBall(fight);
    destroyAll<oSoma>();
    fight.run(2);
    EXPECT_FALSE(any<oSomaSpikeball>());
}

// --- Her ultimate ---

// Five dashes from wall to wall, the first along the floor and the later ones in Pyxa's lane, with two clones behind
// each of them; then the eruption from the middle of the floor, after which she hangs in the air and is left open.
TEST(Soma, HerUltimateDashesFiveTimesErupIsFromTheFloorAndLeavesHerOpen) {
    struct Case {
        std::string_view name;
        bool pyxaHigh;
        bool ballRolling;
    };
    for (const Case c : {Case{"low, ball at rest", false, false}, Case{"high, ball rolling", true, true}}) {
        SCOPED_TRACE(c.name);
        DrillPit fight;
        oSomaSpikeball& ball = restingBall(fight);
        oSoma& soma = fight.boss();
        if (c.ballRolling) knock(soma, ball, 10, -1);
        const std::pair<Real, Real> ballAt{ball.x, ball.y};
        destroyAll<oStarNode>();
        player().x = soma.arenaMidX - 300;
        soma.HP = 50;
        fight.provoke(SOM_ATK_Ultimate, 300);
        player().x = soma.arenaMidX - 300;

        std::vector<Real> lanes;
        std::vector<int> clonesPerDash;
        int risingClones = 0, comboRanDown = 0;
        Real highest = soma.arenaGroundY, yAt900 = 0;
        std::set<int> spikeWaves;
        int firstLinks = 0;
        fight.sitOutAttack([&] {
            oPlayer& pyxa = player();
            if (c.pyxaHigh) {
                pyxa.y = soma.arenaTopY + 40;
                pyxa.velY = 0;
            }
            const Real frame = soma.elapsedATKFrames;
            comboRanDown += frame > 0 && pyxa.comboTimer < pyxa.maxComboTime - 1;
            if (frame == 118) {
                lanes.push_back(soma.y);
                clonesPerDash.push_back(countOf<oSomaDrillClone>());
            }
            if (frame > 747) highest = min(highest, soma.y);
            if (frame == 900) yAt900 = soma.y;
            int links = 0;
            for (const oSomaSpike2& spike : each<oSomaSpike2>()) links += abs(spike.x - soma.x) == 64;
            if (links == 2 && firstLinks < 2) spikeWaves.insert(toInt(frame) - 1);
            firstLinks = links;
            for (const oSomaDrillClone& clone : each<oSomaDrillClone>()) {
                risingClones += clone.ultVer && clone.visible;
                // From 700 px beside the middle, a dash clone is in view from the moment it sets off.
                if (!clone.ultVer && clone.visible && clone.x > soma.arenaLeft && clone.x < soma.arenaRight) {
                    EXPECT_EQ(clone.cleanupTime, 15);
                }
            }
        });

        ASSERT_EQ(lanes.size(), 5u);
        EXPECT_EQ(lanes[0], soma.arenaGroundY - 96);
        for (std::size_t dash = 1; dash < lanes.size(); ++dash) {
            EXPECT_EQ(lanes[dash], c.pyxaHigh ? soma.arenaTopY + 96 : soma.arenaGroundY - 64);
        }
        EXPECT_EQ(clonesPerDash, (std::vector<int>{0, 2, 2, 2, 2}));
        EXPECT_GT(risingClones, 0);
        EXPECT_EQ(spikeWaves, (std::set<int>{747, 813, 879}));
        EXPECT_LT(highest, soma.arenaMidY + 80);
        EXPECT_NEAR(yAt900.value(), soma.y.value(), 1);
        EXPECT_EQ(countOf<oStarNode>(), 4);
        EXPECT_EQ(soma.state, ENEMY_STATE_HIT);
        EXPECT_EQ(soma.stunTime, 5 * soma.maxStunTime);
        EXPECT_FALSE(soma.attackScript);
        EXPECT_EQ(comboRanDown, 0);
        EXPECT_EQ(soma.opacity, 1);

        // A ball that rolled was thrown out of the arena, and goes once it has been out of view a while.
        if (c.ballRolling) {
            fight.run(300);
            EXPECT_FALSE(any<oSomaSpikeball>());
        } else {
            EXPECT_EQ(ball.x, ballAt.first);
            EXPECT_EQ(ball.y, ballAt.second);
        }
    }
}

// She chooses it once, in her second arena, on her last third of health.
TEST(Soma, SheChoosesHerUltimateOnceOnHerLastThirdInHerSecondArena) {
    DrillPit fight;
    oSoma& soma = secondArena(fight);
    fight.sitOutAttack();
    soma.HP = 0.34 * soma.maxHP;
    EXPECT_NE(choiceAfter(soma, SOM_ATK_Kicks), EnemyScript{SOM_ATK_Ultimate});
    soma.HP = 0.33 * soma.maxHP;
    EXPECT_EQ(choiceAfter(soma, SOM_ATK_Kicks), EnemyScript{SOM_ATK_Ultimate});
    EXPECT_NE(choiceAfter(soma, SOM_ATK_Kicks), EnemyScript{SOM_ATK_Ultimate});
}

// Coming out of a wall between dashes she steps clear of it, but never further than across her arena, however deep
// the rock goes.
TEST(Soma, BetweenDashesSheStepsOutOfTheRockButNoFurtherThanAcrossHerArena) {
    DrillPit fight;
    oSoma& soma = secondArena(fight);
    fight.sitOutAttack();
    Zone& rock = spawn<Zone>(soma.arenaMidX, soma.arenaMidY);
    rock.solid = true;
    rock.scaleX = 8000 / 32.0;
    rock.scaleY = 8;
    soma.x = soma.arenaLeft + 10;
    soma.y = soma.arenaMidY;
    soma.facingDir = -1;
    soma.ammo = 3;
    soma.state = ENEMY_STATE_ATTACK;
    soma.attackScript = SOM_ATK_Ultimate;
    soma.elapsedATKFrames = 597;
    SOM_ATK_Ultimate(soma);
    EXPECT_EQ(soma.facingDir, 1);
    EXPECT_EQ(soma.x, soma.arenaLeft + 10 + (soma.arenaRight - soma.arenaLeft));
    EXPECT_EQ(soma.ammo, 2);
    EXPECT_EQ(soma.elapsedATKFrames, 41);

    // Out of a plain wall she comes at the first free spot.
    destroy(rock);
    soma.x = soma.arenaLeft - 60;
    soma.facingDir = -1;
    soma.elapsedATKFrames = 597;
    SOM_ATK_Ultimate(soma);
    EXPECT_FALSE(CollisionCheck(soma, soma.x, soma.y));
    EXPECT_TRUE(CollisionCheck(soma, soma.x - 1, soma.y));
}

// --- What she no longer does in her fight ---

TEST(Soma, HerShelvedActionsStillRun) {
    DrillPit fight;
    oSoma& soma = fight.ready();
    oPlayer& pyxa = player();
    soma.x = soma.arenaMidX;
    soma.facingDir = -1;
    pyxa.x = soma.x - 300;

    // Only an attack of Pyxa's sets off the side-step, and then not again for a while.
    soma.actionCD = 0;
    soma.actionScript = SOM_ACT_Boost;
    SomaActionCheck(soma);
    EXPECT_FALSE(soma.actionScript);
    EXPECT_EQ(soma.actionCD, soma.maxActionCD);
    soma.actionCD = 0;
    pyxa.state = PLAYER_STATE_ATTACK;
    SomaActionCheck(soma);
    EXPECT_EQ(soma.actionScript, EnemyScript{SOM_ACT_Dash});
    EXPECT_LE(soma.attackCD, 5);
    const Real from = soma.x;
    SOM_ACT_Dash(soma);
    EXPECT_EQ(soma.x, from - 160);
    fight.runUntil([&] { return soma.state != ENEMY_STATE_ACTION; }, 20);
    soma.actionCD = 0;
    SomaActionCheck(soma);
    EXPECT_NE(soma.actionScript, EnemyScript{SOM_ACT_Dash});
    pyxa.state = PLAYER_STATE_FREE;

    // The back-step.
    soma.x = soma.arenaMidX;
    pyxa.x = soma.x - 100;
    soma.actionFrames = 0;
    startAction(soma, SOM_ACT_Dodge);
    SOM_ACT_Dodge(soma);
    EXPECT_EQ(soma.velX, 21);
    EXPECT_LE(fight.runUntil([&] { return soma.state != ENEMY_STATE_ACTION; }, 20), 13);
    EXPECT_GT(soma.x, soma.arenaMidX + 100);
    EXPECT_LE(soma.attackCD, 3);

    SOM_ACT_Jump(soma);
    EXPECT_EQ(soma.velY, -12.8);

    // Her old entrance waits out the scene.
    game().cutsceneSkip = false;
    cutscene().cutsceneActive = true;
    startAction(soma, SOM_ACT_Intro);
    fight.run(10);
    EXPECT_EQ(soma.state, ENEMY_STATE_ACTION);
    cutscene().cutsceneActive = false;
    fight.run(2);
    EXPECT_EQ(soma.state, ENEMY_STATE_FREE);
}

TEST(Soma, HerShelvedAttacksStillStrike) {
    {
        SCOPED_TRACE("combo");
        DrillPit fight;
        oSoma& soma = fight.ready();
        fight.provoke(SOM_ATK_Combo, 300);
        const Real before = player().HP;
        Real closest = 1e9, lastFrame = 0;
        fight.runUntil(
            [&] {
                fight.holdOff();
                if (soma.elapsedATKFrames == 41) closest = abs(soma.x - player().x);
                if (soma.state == ENEMY_STATE_ATTACK) lastFrame = soma.elapsedATKFrames;
                return soma.state != ENEMY_STATE_ATTACK;
            },
            400);
        EXPECT_LE(lastFrame, 186);
        EXPECT_LE(closest, 64);
        EXPECT_LT(player().HP, before);
    }
    SCOPED_TRACE("spike wall");
    DrillPit fight;
    oSoma& soma = fight.ready();
    destroyAll<oStarNode>();
    fight.provoke(SOM_ATK_SpikeWall, 150);
    player().x = soma.arenaLeft + 40;
    const Real before = player().HP;
    bool hurt = false, harmless = true;
    fight.runUntil(
        [&] {
            fight.holdOff();
            for (const oSomaSpike& wall : each<oSomaSpike>()) {
                EXPECT_EQ(wall.x, soma.arenaLeft);
                harmless &= wall.animFrame >= 4 || wall.attackDamage == 0;
            }
            hurt |= player().HP < before;
            return soma.state != ENEMY_STATE_ATTACK && any<oSomaSpike>() == false;
        },
        400);
    EXPECT_TRUE(hurt);
    EXPECT_TRUE(harmless);
    EXPECT_EQ(countOf<oStarNode>(), 1);
}

// A meteor spin that meets her spin is rewarded, and only then.
TEST(Soma, AMeteorSpinIntoHerSpinIsRewarded) {
    DrillPit fight;
    oSoma& soma = fight.ready();
    oPlayer& pyxa = player();
    pyxa.attackScript = SPATK_MeteorSpin;
    EnemyAttackReactions(soma, 5, 0, 1, 10);
    EXPECT_FALSE(achievementUnlocked("ACH_SOMAMOVE"));
    fight.provoke(SOM_ATK_Spin, 100);
    fight.run(70);
    pyxa.attackScript = SPATK_MeteorSpin;
    EnemyAttackReactions(soma, 5, 0, 1, 10);
    EXPECT_TRUE(achievementUnlocked("ACH_SOMAMOVE"));
}

// A chain of ground spikes raises a link every few frames, while each link still waits to rise: a link made in a step
// counts from that very frame. In Deradu's own room the links are hers, twice as large and slower; a first delay that
// a creator sets holds for the first link only.
TEST(Soma, GroundSpikeChainsKeepThePaceOfTheirRoom) {
    struct Case {
        Room room;
        std::optional<Real> firstDelay;
        Sprite look;
        Real scale;
        std::vector<int> births;  // frames after the first is placed, at which the next three links appear
    };
    const Case cases[] = {
        {Room::spireAct1_I, {}, sSomaSpike2, 1, {3, 5, 7}},
        {Room::deraduBoss, {}, sDeradu_gSpike, 2, {5, 9, 13}},
        {Room::deraduBoss, 1, sDeradu_gSpike, 2, {1, 5, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.room));
        TestWorld world(R"(
            #..................................#
            #.P.e..............................#
            ####################################)",
                        {.room = c.room});
        oSomaSpike2& first = world.place<oSomaSpike2>('e');
        if (c.firstDelay) first.createDelay = *c.firstDelay;
        EXPECT_EQ(first.sprite, c.look);
        EXPECT_EQ(first.scaleX, c.scale);
        EXPECT_EQ(first.maskSprite, sSomaSpike2);

        std::vector<int> births;
        std::set<const Instance*> seen{&first};
        for (int frame = 1; births.size() < c.births.size() && frame <= 60; ++frame) {
            world.run();
            for (const oSomaSpike2& link : each<oSomaSpike2>()) {
                if (seen.insert(&link).second) births.push_back(frame);
            }
        }
        EXPECT_EQ(births, c.births);
        for (const oSomaSpike2& link : each<oSomaSpike2>()) EXPECT_EQ(link.scaleY, c.scale);
    }
}

}  // namespace
}  // namespace qp
