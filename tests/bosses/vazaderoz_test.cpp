// What the shared table of fights does not show of VAZADEROZ.
#include "art/backgrounds/shaft.h"
#include "bosses/arenas.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/zones/wind.h"

namespace qp {
namespace {

// The rocks come down the five columns, and each is marked from the top of the shaft to its floor before they do.
TEST(Vazaderoz, MarksEveryColumnOfTheRockRainAndDropsEachVolleyDownDifferentOnes) {
    Shaft fight;
    const oDrillBoss& boss = fight.ready();
    fight.provoke(DRL_ATK_Rocks, 40);
    fight.run();

    std::vector<Real> marked;
    for (const oDangerLine& line : each<oDangerLine>()) {
        EXPECT_EQ(line.x1, line.x2);
        EXPECT_LE(line.y1, Shaft::top + 32);
        EXPECT_EQ(line.y2, Shaft::floor);
        marked.push_back(line.x1);
    }
    std::ranges::sort(marked);
    EXPECT_EQ(marked, (std::vector<Real>{448, 544, 640, 736, 832}));

    std::vector<Ref<oDrillROCK>> seen;
    int volleys = 0;
    fight.sitOutAttack([&] {
        std::set<Real> columns;
        for (oDrillROCK& rock : each<oDrillROCK>()) {
            if (std::ranges::find(seen, Ref<oDrillROCK>(rock)) != seen.end()) continue;
            seen.emplace_back(rock);
            EXPECT_TRUE(columns.insert(rock.x).second) << "two rocks in one column";
        }
        if (columns.empty()) return;
        ++volleys;
        EXPECT_EQ(columns.size(), 2u);
        EXPECT_TRUE(std::ranges::includes(marked, columns));
    });
    EXPECT_EQ(volleys, 9);
    EXPECT_EQ(boss.state, ENEMY_STATE_FREE);
}

// A rock struck to pieces gives a node most of the time, now and then two, and never more.
TEST(Vazaderoz, AShatteredRockGivesAtMostTwoNodes) {
    Shaft fight;
    fight.ready();
    std::map<int, int> rocksGiving;
    for (int i = 0; i < 400; ++i) {
        const auto before = countOf<oNode>();
        spawn<oDrillROCK>(640, Shaft::top + 200).shatter(true);
        ++rocksGiving[static_cast<int>(countOf<oNode>() - before)];
    }
    EXPECT_EQ(rocksGiving.rbegin()->first, 2);
    EXPECT_GT(rocksGiving[0], 0);
}

// Only the band of the opening that both walls share is safe from the beams.
TEST(Vazaderoz, ItsBeamsSpareOnlyTheBandOfItsOpening) {
    constexpr Real chargeFrame = 30;
    for (const auto& [below, hurt] : {std::pair{0, false}, {40, false}, {120, true}, {-120, true}}) {
        SCOPED_TRACE(below);
        Shaft fight;
        const oDrillBoss& boss = fight.ready();
        destroyAll<oWind>();  // the draughts at the shaft's mouth and floor would carry her off her mark
        fight.provoke(DRL_ATK_WallShot, 100);
        fight.runUntil([&] { return boss.elapsedATKFrames > chargeFrame; });
        player().y = boss.rightWall->yTo + below;
        const Real HP = player().HP;
        for (int i = 0; i < 120 && player().HP == HP; ++i) {
            fight.holdOff();
            player().velY = player().addlY = 0;
            fight.run();
        }
        EXPECT_EQ(player().HP < HP, hurt);
    }
}

// A leap aims the other wall along the line through her, but no further than its top or bottom slot.
TEST(Vazaderoz, AimsALeapAtHerWithinTheSlotsOfTheOtherWall) {
    for (const auto& [herY, slot] : {std::pair{Real(8), Real(112)}, {Real(700), Real(592)}}) {
        Shaft fight;
        oDrillBoss& boss = fight.ready();
        fight.provoke(DRL_ATK_Jump, 100);
        boss.lastAttack = DRL_ATK_Jump;
        fight.runUntil([&] { return boss.attackSprite != boss.restingSprite && boss.elapsedATKFrames > 10; });
        player().y = herY;
        fight.run(30);
        EXPECT_EQ(boss.leftWall->yTo, slot) << "with her at " << herY.value();
    }
}

// A blow that takes it from above half to nothing still brings the pinch out first: spikes, nodes and all.
TEST(Vazaderoz, GoesThroughItsPinchEvenWhenOneBlowEndsIt) {
    Shaft fight;
    oDrillBoss& boss = fight.ready();
    const auto countNodes = [] {
        int nodes = 0;
        for ([[maybe_unused]] const oNode& node : each<oNode>()) ++nodes;
        return nodes;
    };
    const int nodes = countNodes();
    boss.HP = 0;
    fight.run();
    EXPECT_EQ(boss.phase, BOSS_PHASE_PINCH);
    EXPECT_GE(countNodes(), nodes + 20);
    fight.runUntil([&] { return boss.state == ENEMY_STATE_DEAD; }, 10);
    EXPECT_EQ(boss.state, ENEMY_STATE_DEAD);
    fight.runUntil([&] { return fight.foeIsGone(); }, 600);
    EXPECT_TRUE(fight.foeIsGone());
}

// Knocked out between the walls, it drops out of reach into the rock and comes up at one of them again.
TEST(Vazaderoz, FallsAndBurrowsBackToAWallWhenItsStunEndsInMidAir) {
    Shaft fight;
    oDrillBoss& boss = fight.ready();
    boss.x = Shaft::midX;
    boss.y = 300;
    boss.stunTime = 0;
    Real lowest = boss.y;
    fight.runUntil(
        [&] {
            fight.holdOff();
            Fight::protectPlayer();
            atLeast(lowest, boss.y);
            return boss.attackScript == EnemyScript(DRL_ACT_ReturnToWall);
        },
        200);
    EXPECT_TRUE(boss.intangible);
    EXPECT_EQ(lowest, Shaft::floor - 64);
    fight.runUntil(
        [&] {
            fight.holdOff();
            return boss.state == ENEMY_STATE_FREE;
        },
        300);
    EXPECT_TRUE(boss.x == Shaft::left || boss.x == Shaft::right);
    EXPECT_FALSE(boss.intangible);
}

// The first act's drill, as its room's scene lets it loose on her.
struct ChasingDrill : oDrillBoss {
    void create() override {
        oDrillBoss::create();
        chase = targPlayer = true;
    }
};
REGISTER_KIND(ChasingDrill);

TEST(Vazaderoz, ChasesHerAsADrillThatNeitherHurtsNorCanBeHurt) {
    TestWorld world(R"(
..............
..P.......d...
##############)",
                    {.placed = {{'d', kind<ChasingDrill>}}});
    const ChasingDrill& drill = the<ChasingDrill>();
    world.run(3);
    EXPECT_EQ(drill.x, player().x);
    EXPECT_GT(drill.y, drill.yStart);
    EXPECT_EQ(drill.state, ENEMY_STATE_INTANGIBLE);
    EXPECT_TRUE(drill.intangible);
    EXPECT_FALSE(drill.hpBar);
    EXPECT_FALSE(any<oDrillWall>() || any<oDrillWallHazard>());
    EXPECT_EQ(player().HP, player().maxHP);
}

// After the fight she drops down the shaft fast, lands hard, and is let go three quarters of a second later.
TEST(Vazaderoz, BringsHerDownAfterTheFightAndHoldsHerForTheLanding) {
    TestWorld world(R"(
......
..P...
......
......
......
......
######)");
    auto& landing = spawn<trig_DrillBossEnd>(player().x, player().y);
    landing.scaleX = 4;
    landing.scaleY = 10;
    const Ref<trig_DrillBossEnd> held = landing;
    world.run();
    EXPECT_GE(player().addlY, 20);
    world.runUntil([] { return player().onGround; }, 30);
    const int frames = world.runUntil(
        [&] {
            EXPECT_GT(player().noControlFrames, 0);
            return !held.alive();
        },
        200);
    EXPECT_NEAR(frames, 75, 2);
}

// In its own shaft the rock streams past her, the pinch lights it red, and its end stills it and opens the way down:
// walls and draughts gone, its nodes spilt, and a landing down the middle of the shaft that she falls into.
TEST(Vazaderoz, ItsShaftStreamsPastTillItsEndAndThenLetsHerDropToTheFloor) {
    Shaft fight;
    oDrillBoss& boss = fight.ready();
    const auto looks = [](Sprite tunnel, Sprite rocks) {
        return findLayer("Tunnel")->background == tunnel && findLayer("Rocks")->background == rocks;
    };
    EXPECT_EQ(findLayer("Tunnel")->speedY, -25);
    EXPECT_TRUE(looks(sShaftTunnel, sShaftRocks));
    boss.HP = boss.maxHP / 2 - 1;
    fight.run();
    EXPECT_TRUE(looks(sShaftTunnelPinch, sShaftRocksPinch));

    boss.HP = 0;
    fight.runUntil([&] { return boss.boomTimer == 1; }, 1200);
    destroyAll<oNode>();
    fight.run(2);
    EXPECT_TRUE(fight.foeIsGone());
    EXPECT_FALSE(any<oDrillWall>() || any<oDrillWallHazard>() || any<oForceRun>() || any<oWind>());
    EXPECT_EQ(countOf<oNode>(), 73 + 25);  // its third of 220, and what its KO body spills
    for (const std::string_view layer : {"Tunnel", "Rocks"}) EXPECT_EQ(findLayer(layer)->speedY, 0) << layer;
    EXPECT_TRUE(looks(sShaftTunnelAfter, sShaftRocksAfter));
    const Ref<trig_DrillBossEnd> landing = first<trig_DrillBossEnd>();
    ASSERT_TRUE(landing.alive());
    EXPECT_EQ(std::tuple(landing->x, landing->y, landing->scaleX, landing->scaleY), std::tuple(672, 1792, 10, 60));

    fight.fightUntil([&] { return !landing.alive(); }, 600);
    EXPECT_FALSE(landing.alive()) << "she never landed in it";
    fight.fightUntil([] { return player().atGoal; }, 1200);
    EXPECT_TRUE(player().atGoal);
}

// In a boss rush its KO leads on to the next room of the run, once, without the drop down its shaft.
TEST(Vazaderoz, InABossRushItsKOLeadsOnToTheNextRoomOnce) {
    static constexpr Room run[] = {Room::groundAct2, Room::training_room, Room::neoH};
    BossFight<oDrillBoss> fight(Room::groundAct2, {.beforeRoom = inMode(GAME_MODE_BOSS_RUSH, run)});
    oDrillBoss& boss = fight.ready();
    boss.HP = 0;
    fight.runUntil([] { return room() == Room::training_room; }, 1200);
    EXPECT_EQ(room(), Room::training_room);
    EXPECT_EQ(game().modeStageIdx, 1);
}

}  // namespace
}  // namespace qp
