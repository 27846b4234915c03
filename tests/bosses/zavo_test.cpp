#include "art/rivals/zavo/zavo.h"
#include "art/pyxa/moves.h"
#include "bosses/arenas.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/effects/trail.h"
#include "dialogue/cutins/forte.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "enemies/attacks/laser.h"
#include "gimmicks/pickups/star_node.h"
#include "rivals/zavo/lightning.h"
#include "rivals/zavo/orbit.h"
#include "rivals/zavo/scene_actor.h"
#include "rivals/zavo/ships.h"
#include "rivals/zavo/winds.h"
#include "stage/arena/delayer.h"

namespace qp {
namespace {

void knockOut(Flagship& fight) {
    const Ref<oZavo> zavo = fight.boss();
    zavo->HP = 0;
    fight.runUntil([&] { return !zavo.alive() || (zavo->boomTimer < zavo->maxBoomTimer && !inHitstop()); }, 400);
}

bool inSecondArena(const Instance& self) { return self.y < 4200 && self.x > Flagship::secondArenaLeft; }

oZavo& secondArena(Flagship& fight) {
    oZavo& zavo = fight.ready();
    knockOut(fight);
    fight.readUntil([&] { return zavo.phase == BOSS_PHASE_TWO; }, 1500);
    fight.runUntil([] { return inSecondArena(player()); }, 120);
    return zavo;
}

TEST(Zavo, FightsBothArenasAndLeavesByTheWayOut) {
    Flagship fight;
    oZavo& zavo = fight.ready();
    EXPECT_LT(zavo.y, zavo.arenaGroundY - 100) << "she fights in the air";
    knockOut(fight);
    fight.runUntil([] { return textboxIsOpen(); }, 200);  // she takes stock first
    EXPECT_FALSE(any<oForteTrans>());
    fight.readUntil([] { return any<oForteTrans>(); }, 900);
    fight.runUntil([&] { return zavo.phase == BOSS_PHASE_TWO; }, 500);
    EXPECT_EQ(zavo.HP, 225);
    EXPECT_EQ(zavo.arenaLeft, Flagship::secondBoxLeft);
    fight.runUntil([] { return inSecondArena(player()); }, 120);
    EXPECT_TRUE(inSecondArena(zavo));

    fight.run(90);
    const Ref<oZavo> gone = zavo;
    knockOut(fight);
    fight.runUntil([] { return textboxIsOpen(); }, 400);  // and bows out
    fight.readUntil([&] { return !gone.alive() && !cutsceneIsActive(); }, 1200);
    EXPECT_GT(player().x, Flagship::wayOutX - 100) << "through the way out";
    EXPECT_FALSE(any<oArena>());
    EXPECT_FALSE(any<oBossArenaDelayer>());
}

TEST(Zavo, InABossRushHerFirstKOSwitchesAtOnceAndHerSecondLeadsOnOnce) {
    static constexpr Room run[] = {Room::windAct4, Room::training_room, Room::neoH};
    Flagship fight(1, inMode(GAME_MODE_BOSS_RUSH, run));
    expectARushToSwitchAtOnceAndLeadOnOnce(fight, knockOut, run);
}

TEST(Zavo, ARetryAfterTheSwitchCarriesThePlayerStraightIntoTheSecondArena) {
    Flagship fight;
    markStart(spawn<Zone>(player().x, player().y));
    oZavo& first = fight.ready();
    knockOut(fight);
    fight.readUntil([&] { return first.phase == BOSS_PHASE_TWO; }, 1500);
    player().HP = 0;
    fight.awaitNextRoom(2000);

    oZavo& zavo = fight.boss();
    fight.runUntil([&] { return zavo.phase == BOSS_PHASE_TWO; }, 600);
    EXPECT_FALSE(any<oForteTrans>());
    fight.runUntil([] { return inSecondArena(player()); }, 120);
    EXPECT_EQ(zavo.HP, 225);
    fight.runUntil([&] { return zavo.state == ENEMY_STATE_FREE; }, 60);
    EXPECT_TRUE(inSecondArena(zavo));
}

// She lands from where the room put her, kneels while a box is open, and launches up into the fight once it closes.
TEST(Zavo, HerLandingWaitsForTheTalkAndEndsInALaunchIntoTheAir) {
    Flagship fight;
    oZavo& zavo = fight.boss();
    EXPECT_EQ(zavo.actionScript, EnemyScript{VYA_ACT_Summon});
    fight.runUntil([&] { return zavo.sprite == sZavo_summon3; }, 300);
    start_dialogue(zavo, "CUT_Intro");
    fight.run(120);
    EXPECT_EQ(zavo.actionScript, EnemyScript{VYA_ACT_Summon});
    EXPECT_NEAR(zavo.box().bottom, zavo.arenaGroundY.value(), 2) << "she kneels on the floor";

    closeTextboxNow();
    fight.runUntil([&] { return zavo.actionScript == EnemyScript{VYA_ACT_Rise}; }, 60);
    const int rise = fight.runUntil([&] { return zavo.state == ENEMY_STATE_FREE; }, 60);
    EXPECT_LE(rise, 51);
    EXPECT_GT(zavo.arenaGroundY - zavo.box().bottom, 100);
    EXPECT_EQ(zavo.velY, 0);
}

// The hooded descent holds its count until she stands on something, however far below that is.
TEST(Zavo, HerEntranceWaitsForTheFloorAndShowsHerFace) {
    Flagship fight;
    oZavo& zavo = fight.ready();
    startAction(zavo, VYA_ACT_Intro);
    zavo.actionFrames = 0;
    fight.run(16);
    EXPECT_EQ(zavo.opacity, 1);
    EXPECT_EQ(zavo.actionSprite, sZavo_hooded);
    fight.runUntil([&] { return zavo.onGround; }, 1000);
    EXPECT_GT(zavo.actionFrames, 68);
    EXPECT_LE(zavo.actionFrames, 70);
    fight.runUntil([&] { return zavo.actionFrames == 129; }, 70);
    EXPECT_EQ(zavo.actionSprite, sZavo_stand);
}

// In the story she comes down hooded in a beam, shows her face, talks, lands and rises into the fight.
TEST(Zavo, HerEntranceSceneBringsHerDownTalksAndLandsHerToFight) {
    Flagship fight(1, {}, Flagship::Entrance::scene);
    oZavo& zavo = fight.boss();
    fight.runUntil([&] { return zavo.actionScript == EnemyScript{VYA_ACT_Intro2}; }, 600);
    EXPECT_EQ(zavo.opacity, 1);
    EXPECT_TRUE(zavo.onGround);
    EXPECT_TRUE(camera().followLock.covers(the<oCameraFocusCut>()));
    fight.readUntil([&] { return zavo.state == ENEMY_STATE_FREE; }, 1200);
    EXPECT_FALSE(cutsceneIsActive());
    EXPECT_FALSE(arenaOf(zavo)->arenaPreCutscene);
    EXPECT_GT(zavo.arenaGroundY - zavo.box().bottom, 100) << "she rose into the air";
}

// Holding start in the middle of her descent puts her straight into her landing from where she was placed.
TEST(Zavo, SkippingHerEntranceLandsHerAtOnce) {
    Flagship fight(1, {}, Flagship::Entrance::scene);
    oZavo& zavo = fight.boss();
    fight.runUntil([&] { return zavo.actionScript == EnemyScript{VYA_ACT_Intro} && zavo.actionFrames == 30; }, 300);
    fight.hold(Key::Escape);
    fight.runUntil([&] { return zavo.actionScript == EnemyScript{VYA_ACT_Summon}; }, 120);
    fight.release(Key::Escape);
    EXPECT_EQ(zavo.opacity, 1);
    fight.runUntil([&] { return zavo.state == ENEMY_STATE_FREE; }, 400);
    EXPECT_FALSE(cutsceneIsActive());
}

TEST(Zavo, HerDashesRunAtThePlayerBrakeByHerAndStepBackFromOneTooClose) {
    struct Case {
        Real gap, above;
        bool secondPhase;
        Sprite pose;
        Real speedX, speedY;
    };
    for (const Case& dash : {Case{300, 0, false, sZavo_flight, -32, 0}, Case{300, 200, false, sZavo_flight, -32, -8},
                             Case{300, 0, true, sZavo_flight, -48, 0}, Case{10, 200, false, sZavo_flightB, 16, 0}}) {
        SCOPED_TRACE(dash.gap.value());
        Flagship fight;
        oZavo& zavo = fight.ready();
        zavo.phase = dash.secondPhase ? BOSS_PHASE_TWO : BOSS_PHASE_ONE;
        zavo.x = zavo.arenaRight;
        zavo.y = zavo.arenaMidY;
        player().x = zavo.x - zavo.box().width() / 2 - dash.gap - player().box().width() / 2;
        player().y = zavo.y - dash.above;
        player().velY = player().grav = 0;
        notePlayer(zavo);
        zavo.playerDist = dash.gap;
        startAction(zavo, VYA_ACT_Dash);
        zavo.actionFrames = 0;
        const int done = zavo.dashesDone;
        VYA_ACT_Dash(zavo);
        EXPECT_EQ(zavo.actionSprite, dash.pose);
        EXPECT_EQ(zavo.velX, dash.speedX * 0.85);
        EXPECT_EQ(zavo.velY, dash.speedY * 0.85);
        EXPECT_EQ(zavo.dashesDone, done + 1);
        const int frames = fight.runUntil([&] { return zavo.state != ENEMY_STATE_ACTION; }, 40);
        EXPECT_LT(frames, 36);
    }
}

TEST(Zavo, AnAttackDueWithADashStartsAndOnTheFloorSheRisesBeforeAttacking) {
    Flagship fight;
    oZavo& zavo = fight.ready();
    zavo.attackCD = zavo.actionCD = 0;
    ZavoStep(zavo);
    EXPECT_EQ(zavo.state, ENEMY_STATE_ATTACK);

    endAttack(zavo);
    zavo.onGround = true;
    zavo.dashesDone = 3;
    zavo.attackCD = 0;
    ZavoAttackCheck(zavo);
    EXPECT_EQ(zavo.state, ENEMY_STATE_FREE);
    EXPECT_EQ(zavo.attackCD, 5);
    zavo.actionCD = 0;
    ZavoActionCheck(zavo);
    EXPECT_EQ(zavo.actionScript, EnemyScript{VYA_ACT_Rise});
    EXPECT_EQ(zavo.state, ENEMY_STATE_ACTION);
    EXPECT_EQ(zavo.actionCD, zavo.maxActionCD);
}

TEST(Zavo, AStunInHerFirstArenaDropsHerAndSheRisesAfterItButInTheSecondSheStaysAfloat) {
    for (const bool secondArena : {false, true}) {
        SCOPED_TRACE(secondArena);
        Flagship fight;
        oZavo& zavo = secondArena ? ::qp::secondArena(fight) : fight.ready();
        fight.runUntil([&] { return zavo.state == ENEMY_STATE_FREE; }, 200);
        const Real height = zavo.arenaGroundY - zavo.box().bottom;
        zavo.stunTime = zavo.maxStunTime;
        zavo.state = ENEMY_STATE_HIT;
        fight.run(60);
        if (secondArena) {
            EXPECT_NEAR((zavo.arenaGroundY - zavo.box().bottom).value(), height.value(), 40);
            continue;
        }
        EXPECT_TRUE(zavo.onGround);
        EXPECT_TRUE(zavo.riseTime);
        fight.runUntil([&] { return zavo.state == ENEMY_STATE_ACTION; }, 200);
        EXPECT_EQ(zavo.actionScript, EnemyScript{VYA_ACT_Rise});
    }
}

TEST(Zavo, HerPunchesChainOneToThreeTimesAndEachStrikesTwice) {
    std::set<int> lengths;
    for (int seed = 1; seed <= 12; ++seed) {
        Flagship fight(seed);
        oZavo& zavo = fight.ready();
        fight.provoke(VYA_ATK_Punch, 100);
        zavo.punchesDone = 0;
        std::vector<int> starts;
        int frame = 0;
        fight.sitOutAttack([&] {
            if (zavo.elapsedATKFrames == 0) starts.push_back(frame);
            ++frame;
        });
        lengths.insert(static_cast<int>(starts.size()));
        EXPECT_LE(starts.size(), 3u);
        EXPECT_EQ(countOf<oStarNode>(), 1) << "only the last punch leaves one";
    }
    EXPECT_EQ(lengths, (std::set<int>{1, 2, 3}));
}

TEST(Zavo, APunchStrikesAt48OrChainedAt36AndAParriedFirstBlowIsArmedAgain) {
    Flagship fight;
    oZavo& zavo = fight.ready();
    fight.provoke(VYA_ATK_Punch, 300);
    zavo.punchesDone = 0;
    runUnhurt(
        fight, [&] { return zavo.elapsedATKFrames == 49; }, 60);
    EXPECT_TRUE(zavo.hitbox);
    EXPECT_TRUE(zavo.parryZone);
    clearEnemyHitboxes(zavo);
    runUnhurt(
        fight, [&] { return zavo.elapsedATKFrames == 61; }, 20);
    EXPECT_TRUE(zavo.hitbox) << "the second strike comes armed";
    EXPECT_TRUE(zavo.parryZone);

    clearEnemyHitboxes(zavo);
    zavo.x = zavo.arenaRight;
    fight.provoke(VYA_ATK_Punch, 300);
    zavo.punchesDone = 1;
    runUnhurt(
        fight, [&] { return zavo.elapsedATKFrames == 36; }, 200);
    EXPECT_FALSE(zavo.hitbox);
    fight.run();
    EXPECT_TRUE(zavo.hitbox);
}

// Half the size in her first arena and whole in her second, the tornado blows the player her way wherever she stands.
TEST(Zavo, TheThunderClapBlowsThePlayerAcrossTheArenaAndEndsAt187) {
    for (const bool secondPhase : {false, true}) {
        SCOPED_TRACE(secondPhase);
        Flagship fight;
        oZavo& zavo = fight.ready();
        zavo.phase = secondPhase ? BOSS_PHASE_TWO : BOSS_PHASE_ONE;
        fight.provoke(VYA_ATK_ThunderClap, 300);
        fight.runUntil([] { return any<oZavoTornado>(); }, 100);
        EXPECT_EQ(zavo.elapsedATKFrames, 86);
        const oZavoTornado& tornado = the<oZavoTornado>();
        EXPECT_EQ(tornado.size, secondPhase ? 1 : 0.5);
        EXPECT_EQ(sign(tornado.xDir), zavo.facingDir);
        EXPECT_EQ(tornado.x, zavo.x + 75 * zavo.facingDir);

        player().x = zavo.facingDir > 0 ? zavo.arenaLeft : zavo.arenaRight;
        fight.run(3);
        EXPECT_EQ(sign(player().addlX), zavo.facingDir) << "far from it, she is blown all the same";
        const int frames = fight.sitOutAttack();
        EXPECT_EQ(zavo.attackCD, zavo.maxAttackCD);
        EXPECT_EQ(86 + 3 + frames, 188);
        EXPECT_FALSE(any<oZavoTornado>());
        EXPECT_EQ(countOf<oStarNode>(), 2);
    }
}

// Three vortexes 70 frames apart from frame 171 in her first arena, four in her second; each flies where the player
// stood at frame 156 of its volley, and the move ends at 371 or 441.
TEST(Zavo, HerOrbitFiresAVortexAVolleyAtWhereThePlayerStoodAsTheAimLocked) {
    for (const bool secondPhase : {false, true}) {
        SCOPED_TRACE(secondPhase);
        Flagship fight;
        oZavo& zavo = fight.ready();
        zavo.phase = secondPhase ? BOSS_PHASE_TWO : BOSS_PHASE_ONE;
        fight.provoke(VYA_ATK_Orbit, 150);
        std::vector<int> fired;
        Real lockedX = 0, lockedY = 0;
        int frame = 0;
        const int frames = fight.sitOutAttack([&] {
            ++frame;
            if (zavo.elapsedATKFrames == 157) {
                lockedX = player().x;
                lockedY = player().y;
            }
            if (zavo.elapsedATKFrames == 158) player().x += 100;
            if (zavo.elapsedATKFrames == 173) player().x -= 100;
            if (zavo.elapsedATKFrames != 172) return;
            fired.push_back(frame);
            const oZavoVortex2* newest = nullptr;
            for (const oZavoVortex2& vortex : each<oZavoVortex2>()) newest = &vortex;
            ASSERT_TRUE(newest);
            EXPECT_NEAR(newest->rotation.value(), directionBetween(zavo.x, zavo.y, lockedX, lockedY).value(), 0.01);
        });
        const std::vector<int> volleys =
            secondPhase ? std::vector<int>{173, 243, 313, 383} : std::vector<int>{173, 243, 313};
        EXPECT_EQ(fired, volleys);
        EXPECT_EQ(frames, secondPhase ? 442 : 372);
        EXPECT_FALSE(any<oZavoOrbitArm>());
        EXPECT_FALSE(any<oZavoOrbitRing>());
        EXPECT_EQ(countOf<oStarNode>(), 2);
    }
}

// A vortex of her second arena outlasts its volley: thrown back while she aims the next, it leaves her nothing more to
// fire, and the move ends with that volley.
TEST(Zavo, AVortexThrownBackWhileSheAimsTheNextLeavesHerOrbitNothingMoreToFire) {
    Flagship fight;
    oZavo& zavo = fight.ready();
    zavo.phase = BOSS_PHASE_TWO;
    fight.provoke(VYA_ATK_Orbit, 150);
    runUnhurt(
        fight, [&] { return zavo.ammo == 3 && zavo.elapsedATKFrames == 140; }, 400);
    ASSERT_TRUE(any<oZavoVortex2>()) << "the first vortex still blows";
    const oZavoVortex2& beam = the<oZavoVortex2>();
    const Real standX = player().x, standY = player().y;
    player().x = beam.x + alongX(300, beam.rotation);
    player().y = beam.y + alongY(300, beam.rotation);
    ASSERT_TRUE(reflectVortex(player(), sMirrorMask));
    player().x = standX;
    player().y = standY;
    destroyAll<oZavoVortexP>();  // so that it does not break her out of the move first

    bool firedAgain = false;
    Real leastAmmo = zavo.ammo;
    const int frames = fight.sitOutAttack([&] {
        firedAgain |= any<oZavoVortex2>();
        leastAmmo = min(leastAmmo, zavo.ammo);
        if (zavo.elapsedATKFrames == 203) EXPECT_FALSE(any<oZavoOrbitRing>());
    });
    EXPECT_FALSE(firedAgain);
    EXPECT_EQ(leastAmmo, 0);
    EXPECT_EQ(frames, 231 - 140 + 1);
    EXPECT_EQ(countOf<oStarNode>(), 2);
}

// Behind her ring she cannot be touched; what a parry of it takes in passes to her, and a full meter breaks her out
// of the move. An arm's parry adds a tenth and pushes her back, and that arm cannot be parried again for 21 frames.
TEST(Zavo, ParriesOfHerRingBreakHerAndParriesOfAnArmPushHerBack) {
    Flagship fight;
    oZavo& zavo = fight.ready();
    fight.provoke(VYA_ATK_Orbit, 150);
    fight.runUntil([] { return any<oZavoOrbitArm>() && the<oZavoOrbitArm>().parryZone.alive(); }, 120);
    oZavoOrbitArm& arm = the<oZavoOrbitArm>();
    zavo.breakPercent = 0;
    arm.parriedThisFrame = true;
    fight.run();
    EXPECT_NEAR(zavo.breakPercent.value(), 10, 0.2);
    EXPECT_EQ(zavo.state, ENEMY_STATE_ATTACK);
    EXPECT_NE(zavo.addlX, 0);
    fight.run(20);
    EXPECT_FALSE(arm.parryZone.alive());
    fight.run(2);
    EXPECT_TRUE(arm.parryZone.alive());

    fight.runUntil([] { return any<oZavoOrbitRing>(); }, 120);
    fight.run();
    EXPECT_TRUE(zavo.intangible);
    oZavoOrbitRing& ring = the<oZavoOrbitRing>();
    zavo.breakPercent = 40;
    ring.breakPercent = 67;
    ring.parriedThisFrame = true;
    fight.run();
    EXPECT_EQ(zavo.state, ENEMY_STATE_HIT);
    EXPECT_FALSE(zavo.intangible);
    fight.run();
    EXPECT_FALSE(any<oZavoOrbitRing>());
    EXPECT_FALSE(any<oZavoOrbitArm>());
}

// The fist strikes at 105 (86 in her second arena) and lets go of a chain: across, up or down, across and on, a
// bolt every 31 frames (23), with orbs at every joint but the last; all of it is gone 60 (52) frames after the last.
TEST(Zavo, HerSparkFistLetsGoOfAChainThatZigZagsAfterThePlayer) {
    struct Case {
        bool secondPhase;
        int strike, bolts, apart;
    };
    for (const Case& c : {Case{false, 105, 3, 31}, Case{true, 86, 5, 23}}) {
        SCOPED_TRACE(c.secondPhase);
        Flagship fight;
        oZavo& zavo = fight.ready();
        zavo.phase = c.secondPhase ? BOSS_PHASE_TWO : BOSS_PHASE_ONE;
        zavo.shipCD = 9999;
        fight.provoke(VYA_ATK_SparkFist, 150);
        std::vector<int> boltFrames;
        std::vector<Real> angles;
        int frame = 0, chainGone = 0, strike = 0, orbs = 0;
        fight.sitOutAttack([&] {
            ++frame;
            if (!strike && zavo.hitbox) strike = zavo.elapsedATKFrames.value() - 1;
            if (countOf<oZavoLightningTargeted>() > static_cast<int>(boltFrames.size())) {
                boltFrames.push_back(frame);
                const oZavoLightningTargeted* newest = nullptr;
                for (const oZavoLightningTargeted& bolt : each<oZavoLightningTargeted>()) newest = &bolt;
                angles.push_back(newest->rotation);
            }
            orbs = max(orbs, countOf<oZavoLightningOrb>());
            if (!chainGone && !boltFrames.empty() && !any<oZavoLightningChain2>()) chainGone = frame;
        });
        EXPECT_EQ(strike, c.strike);
        ASSERT_EQ(static_cast<int>(boltFrames.size()), c.bolts);
        for (int i = 1; i < c.bolts; ++i) EXPECT_EQ(boltFrames[i] - boltFrames[i - 1], c.apart);
        for (int i = 0; i < c.bolts; ++i) {
            const bool across = i % 2 == 0;
            EXPECT_TRUE(across ? angles[i] == 0 || angles[i] == 180 : angles[i] == 90 || angles[i] == 270) << i;
        }
        EXPECT_EQ(orbs, c.bolts - 1);
        EXPECT_EQ(chainGone - boltFrames.back(), c.apart - 1 + 30);  // it lingers as long in either phase
        EXPECT_FALSE(any<oZavoLightningTargeted>());
    }
}

// Aimed at a player within 192 px ahead of her, or behind her, the first bolt goes 192 px ahead all the same.
TEST(Zavo, HerSparkFistAimsAtLeast192PxAheadAndTheChainsLegsAreAtLeast64Long) {
    Flagship fight;
    oZavo& zavo = fight.ready();
    fight.provoke(VYA_ATK_SparkFist, 150);
    runUnhurt(fight, 60);
    player().x = zavo.x + 100 * zavo.facingDir;
    player().y = zavo.y;
    runUnhurt(
        fight, [&] { return any<oZavoLightningChain2>(); }, 120);
    oZavoLightningChain2& chain = the<oZavoLightningChain2>();
    EXPECT_EQ(chain.targetX, zavo.xTarg);
    EXPECT_EQ((zavo.xTarg - zavo.x) * zavo.facingDir, 192);

    // The next leg is up or down: at least 64 long even with the player level with its start, and never below the
    // floor.
    runUnhurt(
        fight, [&] { return chain.bolts == 1 && chain.boltCD < chain.maxBoltCD; }, 60);
    EXPECT_EQ(chain.config, 0);
    player().y = chain.lastYTo + 10;
    player().velY = player().grav = 0;
    chain.step();
    EXPECT_EQ(chain.targetX, chain.lastXTo);
    EXPECT_EQ(chain.targetY, chain.lastYTo + 64);
    chain.lastYTo = chain.arena.arenaGroundY - 20;
    chain.step();
    EXPECT_EQ(chain.targetY, chain.lastYTo - 64) << "mirrored upwards";
}

// Stunned mid-chain, she lets no further bolt go; what is out hurts for another 30 frames on its own, and fades. A
// leg of no length, which neither shows nor hurts, goes with its chain.
TEST(Zavo, AStunCutsHerChainShortAndWhatItLeftFadesOnItsOwn) {
    Flagship fight;
    oZavo& zavo = fight.ready();
    fight.provoke(VYA_ATK_SparkFist, 150);
    runUnhurt(
        fight, [] { return countOf<oZavoLightningTargeted>() == 2; }, 400);
    const Ref<oZavoLightningTargeted> still = spawn<oZavoLightningTargeted>(zavo.x, zavo.y);
    still->configured = true;
    zavo.stunTime = zavo.maxStunTime;
    zavo.state = ENEMY_STATE_HIT;
    runUnhurt(fight, 2);
    EXPECT_FALSE(any<oZavoLightningChain2>());
    EXPECT_FALSE(still.alive());
    EXPECT_EQ(countOf<oZavoLightningTargeted>(), 2);
    runUnhurt(fight, 25);
    for (const oZavoLightningTargeted& bolt : each<oZavoLightningTargeted>()) EXPECT_GT(bolt.attackDamage, 0);
    runUnhurt(fight, 10);
    for (const oZavoLightningTargeted& bolt : each<oZavoLightningTargeted>()) EXPECT_EQ(bolt.attackDamage, 0);
    runUnhurt(fight, 30);
    EXPECT_FALSE(any<oZavoLightningTargeted>());
    EXPECT_FALSE(any<oZavoLightningOrb>());
}

// Free in her second arena, and then into her ultimate as though she had chosen it, with the player 300 px off.
oZavo& ultimateInTheSecondArena(Flagship& fight) {
    oZavo& zavo = secondArena(fight);
    fight.runUntil([&] { return zavo.state == ENEMY_STATE_FREE; }, 200);
    fight.provoke(VYA_ATK_Ultimate, 300);
    zavo.lastAttack = zavo.attackScript;
    return zavo;
}

// The whole of her ultimate: the cage closes, four punches from alternate walls each let a chain go, the flurry,
// and five beams swept from the middle; it ends with the cage let go, five stars and a long stun.
TEST(Zavo, HerUltimateCagesThePlayerStrikesFourTimesAndEndsStunned) {
    Flagship fight;
    oZavo& zavo = ultimateInTheSecondArena(fight);
    std::vector<int> sides;
    int chains = 0, mostWalls = 0;
    bool lockedOut = false, heldWalls = false, chained = false;
    fight.sitOutAttack([&] {
        if (zavo.elapsedATKFrames == 30) lockedOut = !player().hasControl;
        if (zavo.elapsedATKFrames == 100) heldWalls = any<oZavoVortex>() && the<oZavoVortex>().ultVer;
        mostWalls = max(mostWalls, countOf<oZavoVortex>());
        if (zavo.hitbox && zavo.attackSprite == sZavo_sparkFist && sides.size() < 8 &&
            (sides.empty() || sides.back() != zavo.facingDir)) {
            sides.push_back(zavo.facingDir);
        }
        chains += !chained && any<oZavoLightningChain2>();
        chained = any<oZavoLightningChain2>();
    });
    EXPECT_TRUE(lockedOut);
    EXPECT_TRUE(heldWalls);
    EXPECT_EQ(mostWalls, 2);
    EXPECT_EQ(sides, (std::vector<int>{-1, 1, -1, 1})) << "from the right wall first";
    EXPECT_EQ(chains, 4);
    fight.run();
    EXPECT_EQ(zavo.state, ENEMY_STATE_HIT);
    EXPECT_GE(zavo.stunTime, 5 * zavo.maxStunTime - 1);
    EXPECT_EQ(countOf<oStarNode>(), 5);
    for (const oZavoVortex& wall : each<oZavoVortex>()) EXPECT_FALSE(wall.ultVer);
    EXPECT_FALSE(any<oZavoOrbitRing>());
}

// Before each punch of her ultimate she is gone from sight by the frame before she appears, however short the fade;
// while she winds up, her strike point follows the player only on every fourth frame.
TEST(Zavo, EachPunchOfHerUltimateFadesHerOutWhollyAndReAimsEveryFourthFrame) {
    Flagship fight;
    oZavo& zavo = ultimateInTheSecondArena(fight);
    std::vector<Real> seenBeforeAppearing;
    int aimsOffTheBeat = 0, aimsOnTheBeat = 0;
    for (int i = 0; i < 1500 && zavo.ammo >= 0 && zavo.state == ENEMY_STATE_ATTACK; ++i) {
        const Real frame = zavo.elapsedATKFrames;
        const int ammo = toInt(zavo.ammo);
        const Real appear = 114 + floor(6 * (ammo - 1)), strike = appear + 15 + floor(6 * (ammo - 1));
        if (frame < 99) {
            Fight::protectPlayer();
            fight.run();
            continue;
        }
        if (frame == appear && ammo > 0) seenBeforeAppearing.push_back(zavo.opacity);
        const Real aimedAt = zavo.boltX;
        Fight::protectPlayer();
        // A new aim on every frame, well beyond her least reach.
        if (frame > appear && frame <= strike - 11) player().x = zavo.x + zavo.facingDir * (300 + frame - appear);
        fight.run();
        if (zavo.elapsedATKFrames != frame + 1 || frame <= appear || frame > strike - 11) continue;
        if (toInt(frame) % 4 == 0) {
            aimsOnTheBeat += zavo.boltX == zavo.playerX;
        } else {
            aimsOffTheBeat += zavo.boltX != aimedAt;
        }
    }
    EXPECT_EQ(seenBeforeAppearing, (std::vector<Real>{0, 0, 0, 0}));
    EXPECT_EQ(aimsOffTheBeat, 0);
    EXPECT_GT(aimsOnTheBeat, 8);
}

// Wherever a stun cuts it short, she is seen again, the cage lets go, and nothing of the move stays to hurt.
TEST(Zavo, AStunInAnyWindowOfHerUltimateLeavesNothingBehind) {
    for (const int at : {10, 60, 100, 130, 160, 200, 240, 300, 440, 460, 500, 620, 700, 780}) {
        SCOPED_TRACE(at);
        Flagship fight;
        oZavo& zavo = fight.ready();
        fight.provoke(VYA_ATK_Ultimate, 300);
        zavo.lastAttack = zavo.attackScript;
        runUnhurt(
            fight, [&] { return zavo.elapsedATKFrames >= at; }, 2000);
        zavo.stunTime = zavo.maxStunTime;
        zavo.state = ENEMY_STATE_HIT;
        for (int i = 0; i < 240; ++i) {
            Fight::protectPlayer();
            fight.holdOff();
            fight.run();
        }
        EXPECT_EQ(zavo.opacity, 1);
        EXPECT_TRUE(zavo.visible);
        for (const oZavoVortex& wall : each<oZavoVortex>()) EXPECT_FALSE(wall.ultVer);
        EXPECT_FALSE(any<oZavoOrbitRing>());
        EXPECT_FALSE(any<oZavoLightningChain2>());
        EXPECT_FALSE(zavo.hitbox);
        EXPECT_TRUE(player().hasControl || player().noControlFrames <= 0);
    }
}

// A parry raised long before her ultimate is not taken for one in its first strike window; one in a window throws
// her back, puts out her chain and starts the window over.
TEST(Zavo, OnlyAParryInAStrikeWindowOfHerUltimateThrowsHerBack) {
    Flagship fight;
    oZavo& zavo = fight.ready();
    zavo.parriedThisFrame = true;
    fight.provoke(VYA_ATK_Ultimate, 300);
    runUnhurt(
        fight, [&] { return any<oZavoLightningChain2>(); }, 1500);
    const Real afterStrike = zavo.elapsedATKFrames;
    runUnhurt(fight, 2);
    EXPECT_TRUE(any<oZavoLightningChain2>());
    EXPECT_EQ(zavo.velX, 0);

    zavo.parriedThisFrame = true;
    runUnhurt(fight, 1);
    EXPECT_FALSE(any<oZavoLightningChain2>());
    EXPECT_FALSE(zavo.parriedThisFrame);
    EXPECT_NE(zavo.velX, 0);
    EXPECT_EQ(zavo.elapsedATKFrames, afterStrike + 1) << "the window starts over from the frame after the strike";
}

// Pyxa's mirror on a live vortex beam takes it and throws one back at her: the ring no longer shields her, she fires
// no more, and every third frame the reflected vortex breaks her down, heavily from the orbit, lightly from the
// ultimate.
TEST(Zavo, TheMirrorThrowsHerVortexBackAtHer) {
    for (const bool ultimate : {false, true}) {
        SCOPED_TRACE(ultimate);
        Flagship fight;
        oZavo& zavo = fight.ready();
        fight.provoke(VYA_ATK_Orbit, 300);
        runUnhurt(
            fight, [] { return any<oZavoVortex2>(); }, 400);
        if (ultimate) zavo.attackScript = VYA_ATK_Ultimate;
        const oZavoVortex2& beam = the<oZavoVortex2>();
        player().x = beam.x + alongX(300, beam.rotation);
        player().y = beam.y + alongY(300, beam.rotation);
        ASSERT_TRUE(reflectVortex(player(), sMirrorMask));
        EXPECT_FALSE(any<oZavoVortex2>());
        EXPECT_TRUE(the<oZavoOrbitRing>().intangible);
        EXPECT_EQ(zavo.ammo, 0);
        EXPECT_FALSE(zavo.intangible);
        const oZavoVortexP& back = the<oZavoVortexP>();
        EXPECT_EQ(back.ultVer, ultimate);
        EXPECT_NEAR(back.rotation.value(), directionBetween(player().x, player().y, zavo.x, zavo.y).value(), 1);

        zavo.breakPercent = 0;
        if (ultimate) zavo.attackScript = VYA_ATK_Orbit;
        runUnhurt(fight, 1);
        EXPECT_GT(zavo.breakPercent, ultimate ? 0 : 10);
        EXPECT_LT(zavo.breakPercent, ultimate ? 10 : 100);
        EXPECT_FALSE(reflectVortex(player(), sMirrorMask)) << "nothing left to throw back";
    }
}

// The puppet of the chase glides to where its scene sends it, leaving afterimages only on the way; played backwards,
// it leaves in a beam after 13 steps on its first frame.
TEST(Zavo, HerSceneActorGlidesWhereItIsSentAndLeavesInABeam) {
    Flagship fight;
    fight.ready();
    oZavo_A3& actor = spawn<oZavo_A3>(player().x + 160, player().y - 480);
    actor.yTo = player().y;
    const auto trails = [] { return countOf<fx_trail>(); };
    fight.runUntil([&] { return actor.y == actor.yTo; }, 120);
    const int left = trails();
    EXPECT_GT(left, 0);
    fight.run(10);
    EXPECT_LE(trails(), left) << "none once it stands there";

    const Ref<oZavo_A3> leaving = actor;
    actor.animFrame = actor.frameCount() - 1;
    actor.animSpeed = -1;
    actor.loopStart = -1;
    actor.loopEnd = 9999;
    fight.runUntil([&] { return toInt(leaving->animFrame) == 0; }, 60);
    fight.run(12);
    EXPECT_TRUE(leaving.alive());
    fight.run(1);
    EXPECT_FALSE(leaving.alive());
    EXPECT_TRUE(any<fx_teleportLaser>());
}

// In her second arena a lane lights up across it every few seconds, and two seconds later a ship flies down it.
TEST(Zavo, InHerSecondArenaShipsFlyDownLanesThatLightUpFirst) {
    Flagship fight;
    oZavo& zavo = secondArena(fight);
    EXPECT_LE(fight.runUntil([] { return any<oZavoShipTele>(); }, 500), 330 + 120);
    const oZavoShipTele& lane = the<oZavoShipTele>();
    const int way = lane.xDir;
    EXPECT_EQ(way, lane.x < zavo.arenaMidX ? 1 : -1);
    EXPECT_GE(zavo.shipCD, 330 - 120);
    EXPECT_LE(zavo.shipCD, 330 + 120);

    const int toShip = runUnhurt(
        fight,
        [&] {
            fight.holdOff();
            return any<oZavoShip>();
        },
        200);
    EXPECT_NEAR(toShip, 120, 1);
    oZavoShip& ship = the<oZavoShip>();
    const Real x = ship.x;
    fight.run();
    EXPECT_EQ(ship.x - x, 96 * way);
    EXPECT_GT(ship.attackDamage, 0);
    EXPECT_TRUE(ship.counterable);
    EXPECT_TRUE(ship.intangible);

    fight.runUntil([] { return !any<oZavoShip>(); }, 200);
    spawn<oZavoShipTele>(zavo.x, zavo.y);
    destroy(zavo);
    fight.run();
    EXPECT_FALSE(any<oZavoShipTele>()) << "her fleet goes with her";
}

}  // namespace
}  // namespace qp
