/*
 * Steps Zizu's boss fight frame by frame and checks phases, attacks, shots, timings and endings
 * against exact numbers. A HeatCore sets up and runs the fight. A test then lets it play out,
 * provokes one attack, or writes fields of the boss and calls her routines by hand. The helpers at
 * the top carry a fight past a KO or into the second arena, and OnItsOwn builds on them to step
 * attacks of the gun that its bound step leaves out. The player and the instances are reached
 * through global lookups, so cases that need a clean fight make their own HeatCore. Anything that
 * may be destroyed during a run is held in a Ref, which can still be asked whether it is alive.
 */
#include "art/rivals/zizu/ziduziv.h"
#include "bosses/arenas.h"
#include "bosses/shots/fire_shot.h"
#include "bosses/shots/shockwave.h"
#include "bosses/shots/snipe_blast.h"
#include "bosses/vehicle.h"
#include "combat/perks/sun_orb.h"
#include "dialogue/cutins/forte.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/attacks/telegraph.h"
#include "enemies/iframes.h"
#include "gimmicks/pickups/star_node.h"
#include "progress/achievements.h"
#include "rivals/zizu/beam.h"
#include "rivals/zizu/geyser.h"
#include "rivals/zizu/ground_fire.h"
#include "rivals/zizu/heat_zone.h"
#include "rivals/zizu/shelved.h"
#include "rivals/zizu/sun_ball.h"
#include "rivals/zizu/ultimate.h"
#include "rivals/zizu/ziduziv.h"
#include "stage/arena/delayer.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// Knocks her out, and runs until the still of the KO is over and the scene after it has been read.
void knockOut(HeatCore& fight) {
    // A Ref, because a KO can destroy her during the run, as it does when bossDestroyDelayer is
    // off.
    const Ref<oZizu> zizu = fight.boss();
    zizu->HP = 0;
    // Her being gone is tested first, so boomTimer is not read through a dead Ref. Otherwise the
    // wait ends once the countdown has left its maximum and the hitstop is over.
    fight.runUntil([&] { return !zizu.alive() || (zizu->boomTimer < zizu->maxBoomTimer && !inHitstop()); }, 400);
    fight.readUntil([] { return !cutscene().cutsceneActive; }, 1200);
}

// Starts an attack with her at the right of her arena, and the player that far to her left.
void provokeFromTheRight(HeatCore& fight, EnemyScript attack, Real gap) {
    // Her place is set before the attack is provoked, since the gap to the player is measured from
    // her.
    fight.boss().x = fight.boss().arenaRight - 40;
    fight.provoke(attack, gap);
}

// Both halves count: she must be right of the second arena's left edge and above y 800, as y grows
// downwards.
bool inSecondArena(const Instance& self) { return self.y < 800 && self.x > HeatCore::secondArenaLeft; }

// Past her first KO and the switch, with the player beside her in the second arena.
oZizu& reachTheSecondArena(HeatCore& fight) {
    // A plain reference is enough here: she survives this KO, and the same instance goes on into
    // phase two.
    oZizu& zizu = fight.ready();
    knockOut(fight);
    // The phase changes first and the player arrives afterwards, so the two are awaited in turn,
    // each with its own limit.
    fight.runUntil([&] { return zizu.phase == BOSS_PHASE_TWO; }, 500);
    fight.runUntil([] { return inSecondArena(player()); }, 120);
    return zizu;
}

// Each of them once, in the order in which they came.
template <class Kind>
struct Seen {
    // Refs of destroyed instances stay in the list, so its size is the number ever seen, not the
    // number now alive. look() has to run every frame, or one that comes and goes between two
    // looks is missed.
    std::vector<Ref<Kind>> all;
    void look() {
        for (Kind& one : each<Kind>()) {
            if (std::find(all.begin(), all.end(), one) == all.end()) all.emplace_back(one);
        }
    }
};

// Follows one fight from the first KO to the way out. The transition has to be checked before the
// wait for phase two, while it is still there.
TEST(Zizu, FightsBothArenasAndLeavesByTheWayOut) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    knockOut(fight);
    EXPECT_TRUE(any<oForteTrans>());
    fight.runUntil([&] { return zizu.phase == BOSS_PHASE_TWO; }, 500);
    // knockOut had set her HP to 0, so 180 shows that the switch filled it again.
    EXPECT_EQ(zizu.HP, 180);
    EXPECT_EQ(zizu.arenaLeft, HeatCore::secondBoxLeft);
    EXPECT_TRUE(game().checkpointPhase2);
    EXPECT_TRUE(game().canPause) << "the pause that the \"FORTE\" transition held comes back with the teleport";
    fight.runUntil([] { return inSecondArena(player()); }, 120);
    EXPECT_TRUE(inSecondArena(zizu));

    // Gives her gun time to appear and be bound as her partner.
    fight.run(90);
    EXPECT_TRUE(zizu.partner);
    // Her ending takes her gun with her, but leaves the lava spouts of her arena alone.
    const Ref<oLavaSpout> spout = spawn<oLavaSpout>(zizu.arenaLeft, zizu.arenaGroundY);
    // The reference must not be read once she is destroyed, so the last waits ask this Ref
    // instead.
    const Ref<oZizu> gone = zizu;
    // knockOut is not used for this KO, because it would read on through the scene, and the checks
    // below need the moment at which the ending starts.
    zizu.HP = 0;
    fight.runUntil([&] { return zizu.endingStarted; }, 400);
    fight.run();
    EXPECT_FALSE(any<oZiduziv>());
    EXPECT_TRUE(spout.alive());
    // The player is carried to within 100 px of the way out first, and she goes after that.
    fight.readUntil([] { return player().x > HeatCore::wayOutX - 100; }, 600);
    fight.readUntil([&] { return !gone.alive(); }, 900);
    EXPECT_FALSE(any<oArena>());
    EXPECT_FALSE(any<oBossArenaDelayer>());
}

TEST(Zizu, OneCalledInByAnotherBossLeavesAfterHerKO) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    const Ref<oZizu> gone = zizu;
    // Has to be cleared before the KO, which reads it: with it off she is destroyed after her
    // first KO instead of switching arenas, and no transition plays.
    zizu.bossDestroyDelayer = false;
    knockOut(fight);
    EXPECT_FALSE(gone.alive());
    EXPECT_FALSE(any<oForteTrans>());
    EXPECT_TRUE(any<oBossArenaDelayer>());
    // The HUD and the pause come back a little after she is gone, not on the same frame.
    fight.run(30);
    EXPECT_FALSE(game().hideHUD);
    EXPECT_TRUE(game().canPause);
}

TEST(Zizu, InABossRushHerFirstKOSwitchesAtOnceAndHerSecondLeadsOnOnce) {
    static constexpr Room run[] = {Room::fireAct4, Room::training_room, Room::neoH};
    HeatCore fight(1, inMode(GAME_MODE_BOSS_RUSH, run));
    // The shared check gets knockOut as its way to beat her, and the same list of rooms that the
    // mode was started with; the two lists have to agree.
    expectARushToSwitchAtOnceAndLeadOnOnce(fight, knockOut, run);
}

TEST(Zizu, ARetryAfterTheSwitchCarriesThePlayerStraightIntoTheSecondArena) {
    HeatCore fight;
    // Marks a start where the player stands, before the fight gets going, for the retry further
    // down.
    markStart(spawn<Zone>(player().x, player().y));
    oZizu& first = fight.ready();
    knockOut(fight);
    fight.runUntil([&] { return first.phase == BOSS_PHASE_TWO; }, 500);
    // The player's death, not hers, ends this attempt; the fight then runs on until the room has
    // been entered anew.
    player().HP = 0;
    fight.awaitNextRoom(2000);

    // `first` belongs to the room that was left, so the boss has to be fetched again. She is
    // already on her ordinary move script.
    oZizu& zizu = fight.boss();
    EXPECT_EQ(zizu.moveScript, EnemyScript{AGN_ACT_Move});
    fight.runUntil([&] { return zizu.phase == BOSS_PHASE_TWO; }, 600);
    // Checked after phase two has been reached: the retry gets there without playing the
    // transition again.
    EXPECT_FALSE(any<oForteTrans>());
    fight.runUntil([] { return inSecondArena(player()); }, 120);
    EXPECT_EQ(zizu.HP, 180);
}

// Her ending waits while a box is open, also past the end of her KO sequence, which takes the lava spouts with it.
TEST(Zizu, HerEndingStartsOnceABoxThatOutlastedHerKOHasClosed) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    knockOut(fight);
    fight.runUntil([&] { return zizu.phase == BOSS_PHASE_TWO; }, 500);
    fight.run(90);

    const Ref<oZizu> gone = zizu;
    zizu.HP = 0;
    // One below the maximum is the first tick of the countdown, so the box opens when the KO
    // sequence is already under way.
    fight.runUntil([&] { return zizu.boomTimer == zizu.maxBoomTimer - 1; }, 10);
    start_dialogue(zizu, "CUT_Intro");
    const Ref<oLavaSpout> spout = spawn<oLavaSpout>(zizu.arenaLeft, zizu.arenaGroundY);
    fight.runUntil([&] { return zizu.boomTimer <= 0; }, 400);
    // Thirty frames past the end of the countdown show that she is really waiting for the box. The
    // spout, made during the sequence, has gone by then.
    fight.run(30);
    EXPECT_TRUE(gone.alive());
    EXPECT_FALSE(spout.alive());

    closeTextboxNow();
    fight.readUntil([&] { return !gone.alive(); }, 600);
}

TEST(Zizu, HerEndOfFightRunsOnceEvenWhereSheStarted) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    // Puts her exactly on her starting x, so there is no way left for her to go back.
    zizu.x = zizu.xStart;
    // Static, so that the lambda below can count in it without a capture.
    static int endings = 0;
    const auto ending = [](Diva&) { ++endings; };
    // Each call reports that she has left, but the ending given to it may run just once, so three
    // calls leave the count at 1.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(divaLeaveFight(zizu, ending));
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(zizu.state, ENEMY_STATE_FREE);
}

TEST(Zizu, KeepingFromTheKickForcesTheKickOrTheBurnDash) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    // Lifts her off the floor, where she picks among her attacks without the leap that the next
    // test looks at.
    zizu.y -= 200;
    // Keeps the attacks that wait for this cooldown out of the draw.
    zizu.strongAtkCD = 1e9;
    const EnemyScript kick = AGN_ATK_Kick, dash = AGN_ATK_BurnDash;
    for (int i = 0; i < 300; ++i) {
        // Both are read before the check, which changes them.
        const Real bonus = zizu.attackBonusChance;
        const EnemyScript last = zizu.lastAttack;
        // No frame runs in this loop, so what a real fight would clear between two attacks is
        // reset by hand before each pick.
        zizu.state = ENEMY_STATE_FREE;
        zizu.attackCD = 0;
        zizu.comboJump = false;
        zizu.restFrames = 0;
        ZizuAttackCheck(zizu);
        ASSERT_EQ(zizu.state, ENEMY_STATE_ATTACK);
        // The chance grows by 0.1 with each pick that neither is the kick nor follows one, and
        // drops to 0 otherwise. From 0.2, a volley after a volley gives 0.3, while a kick, or
        // whatever comes right after it, gives 0.
        const bool kicked = zizu.attackScript == kick || last == kick;
        EXPECT_EQ(zizu.attackBonusChance, kicked ? 0 : bonus + 0.1);
    }
    for (int i = 0; i < 20; ++i) {
        zizu.state = ENEMY_STATE_FREE;
        zizu.attackCD = 0;
        // At a chance of 1 the pick is forced. The last attack is set to the volley, so neither of
        // the two allowed picks is on record as the one before.
        zizu.attackBonusChance = 1;
        zizu.lastAttack = AGN_ATK_Volley;
        ZizuAttackCheck(zizu);
        EXPECT_TRUE(zizu.attackScript == kick || zizu.attackScript == dash);
    }
}

// Standing on her floor she leaps into the kick and the air volley; every other attack she starts where she stands.
TEST(Zizu, FromHerFloorSheLeapsIntoTheKickAndTheAirVolley) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    fight.runUntil([&] { return zizu.onGround; }, 200);
    // Taken once she has landed, so that every pass can put her back on the same floor.
    const Real floorY = zizu.y;
    zizu.strongAtkCD = 1e9;
    bool kicked = false, flew = false;
    for (int i = 0; i < 60; ++i) {
        zizu.x = zizu.arenaMidX;
        zizu.y = floorY;
        zizu.onGround = true;
        zizu.velY = 0;
        zizu.state = ENEMY_STATE_FREE;
        zizu.attackCD = 0;
        // A value other than the maximum, so that the check below can tell whether the leap
        // restarted this cooldown.
        zizu.actionCD = 1;
        zizu.comboJump = false;
        ZizuAttackCheck(zizu);
        const EnemyScript pick = zizu.attackScript;
        const bool leaps = pick == EnemyScript{AGN_ATK_Kick} || pick == EnemyScript{AGN_ATK_AirVolley};
        EXPECT_EQ(zizu.comboJump, leaps);
        // Upwards is negative, so a leap shows as a velY below 0.
        EXPECT_EQ(zizu.velY < 0, leaps);
        EXPECT_EQ(zizu.actionCD == zizu.maxActionCD, leaps);
        kicked = kicked || pick == EnemyScript{AGN_ATK_Kick};
        flew = flew || pick == EnemyScript{AGN_ATK_AirVolley};
    }
    // Without this the loop would also pass if neither leaping attack had come up in its sixty
    // picks.
    EXPECT_TRUE(kicked && flew);
}

TEST(Zizu, AParriedBurnDashPutsOutTheFireScattersStarsAndSkidsBack) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    provokeFromTheRight(fight, AGN_ATK_BurnDash, 300);
    // By this frame of the dash her fire is burning, which the assertion confirms; otherwise its
    // absence later would prove nothing.
    fight.runUntil([&] { return zizu.elapsedATKFrames == 101; }, 200);
    ASSERT_TRUE(any<oZizuFire>());
    // The flag stands for a parry; the next frame of the fight reacts to it.
    zizu.parriedThisFrame = true;
    fight.run();
    EXPECT_FALSE(any<oZizuFire>());
    EXPECT_EQ(countOf<oStarNode>(), 3);
    EXPECT_EQ(zizu.actionScript, EnemyScript{AGN_ACT_Skid});
    EXPECT_LT(zizu.velX, 0);
}

TEST(Zizu, TheBigBangThrowsOneSunOrTwoWithZiduzivAndEachErupts) {
    struct Case {
        bool secondPhase;
        int balls;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.secondPhase);
        HeatCore fight;
        oZizu& zizu = fight.ready();
        if (c.secondPhase) {
            // Phase and gun are set up directly, which spares the first KO and the way to the
            // second arena.
            zizu.phase = BOSS_PHASE_TWO;
            spawn<oZiduziv>(zizu.x - 200, zizu.y - 200);
        }
        provokeFromTheRight(fight, AGN_ATK_BigBang, 200);
        fight.runUntil([&] { return any<oZizuBall>(); }, 300);
        EXPECT_EQ(countOf<oZizuBall>(), c.balls);
        int beams = 0, shown = 0;
        runUnhurt(
            fight,
            [&] {
                // Adds up rises in the number of live beams and ignores falls. Counts of 0, 1, 1,
                // 0, 1 over five frames add 1 twice and so give two beams.
                beams += max(countOf<oZizuLaser>() - shown, 0);
                shown = countOf<oZizuLaser>();
                return !any<oZizuBall>();
            },
            1200);
        EXPECT_EQ(beams, c.balls);
        // Two stars for each sun: 2 in the first case, 4 in the second.
        EXPECT_EQ(countOf<oStarNode>(), 2 * c.balls);
    }
}

// In her second phase her kick gives Ziduziv a slash of its own, which swings forward ahead of her and hurts.
TEST(Zizu, InHerSecondPhaseHerKickSwingsZiduzivsSlashAheadOfHer) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    zizu.phase = BOSS_PHASE_TWO;
    const oZiduziv& gun = spawn<oZiduziv>(zizu.x + 80, zizu.y - 80);
    // The gun has to be bound to her before the kick, or it would not swing with her.
    fight.runUntil([&] { return gun.partnerInit; }, 60);
    provokeFromTheRight(fight, AGN_ATK_Kick, 200);
    // Finds the gun's hitbox by its attacker, which tells it from the box of her own kick. It is
    // looked up afresh each time, because the box can be gone a frame later.
    const auto slash = [&]() -> oEnemyHitbox* {
        for (oEnemyHitbox& box : each<oEnemyHitbox>()) {
            if (box.attacker == gun) return &box;
        }
        return nullptr;
    };
    runUnhurt(
        fight, [&] { return slash() != nullptr; }, 120);
    EXPECT_EQ(gun.sprite, sZiduziv_slash);

    const Real before = player().HP;
    // Ends any recovery the player still has, so that the blow can land.
    player().recoveryFrames = 0;
    for (int frame = 0; frame < 10 && player().HP == before; ++frame) {
        if (const oEnemyHitbox* box = slash()) {
            // The slash moves, so the player is put back in its middle every frame until she is
            // hurt, for ten frames at most.
            player().x = box->box().midX();
            player().y = box->box().midY();
        }
        fight.run();
    }
    EXPECT_LT(player().HP, before);
    // The loss of HP alone could come from her kick; the instance that struck last must be a
    // hitbox of the gun. It may be null, hence the test.
    const auto* blow = player().otherInst ? as<oEnemyHitbox>(*player().otherInst) : nullptr;
    EXPECT_TRUE(blow && blow->attacker == gun);

    runUnhurt(
        fight, [&] { return gun.offX == 96; }, 120);
    fight.run(8);
    // Multiplying by her facing makes one check serve both sides: 80 px to the left while she
    // faces left is -80 * -1 = 80, which is in front.
    EXPECT_GT((gun.x - zizu.x) * zizu.facingDir, 0) << "it swings out in front of her";
}

// Even while she is out of its reach, meeting her in the Big Bang is the feat.
TEST(Zizu, ASolarStingThatMeetsHerInTheBigBangIsRewarded) {
    for (const bool outOfReach : {false, true}) {
        HeatCore fight;
        oZizu& zizu = fight.ready();
        provokeFromTheRight(fight, AGN_ATK_BigBang, 200);
        fight.runUntil([&] { return zizu.elapsedATKFrames == 40; }, 300);
        auto& sting = spawn<oSolarSting>(0, 0);
        sting.x = zizu.x;
        sting.y = zizu.y;
        // Without a direction the sting stays on the spot where she is charging.
        sting.xDir = 0;
        sting.active = true;
        sting.coeff = 1;
        // Thirty frames outlast the ten that run below, so she stays out of reach throughout the
        // check.
        if (outOfReach) becomeIntangible(zizu, 30);
        fight.run(10);
        EXPECT_TRUE(achievementUnlocked("ACH_AGNAMOVE")) << outOfReach;
    }
}

TEST(Zizu, AStunWhileSheChargesPutsOutTheSun) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    provokeFromTheRight(fight, AGN_ATK_BigBang, 200);
    fight.runUntil([&] { return zizu.elapsedATKFrames == 60; }, 300);
    ASSERT_TRUE(any<oZizuBall>());
    zizu.state = ENEMY_STATE_HIT;
    // Longer than the two frames run below, so she is still stunned when the sun is looked for.
    zizu.stunTime = 30;
    fight.run(2);
    EXPECT_FALSE(any<oZizuBall>());
}

TEST(Zizu, AVolleyBeginsOnTheGroundAndAimsEveryShotAtOneSpot) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    // High enough for the attack to stay an air volley; the second half repeats it nearer to the
    // floor.
    zizu.y -= 160;
    zizu.onGround = false;
    provokeFromTheRight(fight, AGN_ATK_AirVolley, 200);
    fight.run();
    EXPECT_EQ(zizu.attackScript, EnemyScript{AGN_ATK_AirVolley});

    // Winds the attack back to its start, where the kind of volley is settled. At 104 px above the
    // ground it becomes the one fired from the floor.
    zizu.elapsedATKFrames = 0;
    zizu.y = zizu.arenaGroundY - 64 - 40;
    zizu.velY = 0;
    zizu.attackScript = AGN_ATK_AirVolley;
    fight.run();
    EXPECT_EQ(zizu.attackScript, EnemyScript{AGN_ATK_Volley});

    // A ball from before the volley. It makes the count below reach 2 with the first new shot, 30
    // frames after she lands.
    auto& old = spawn<oZiduzivBall>(zizu.arenaMidX, zizu.arenaTopY + 40);
    fight.runUntil([&] { return zizu.onGround; }, 120);
    EXPECT_EQ(fight.runUntil([] { return countOf<oZiduzivBall>() >= 2; }, 120), 30);
    fight.runUntil([&] { return zizu.elapsedATKFrames > 51; }, 60);
    // Even the older ball now turns to the volley's one target, from its own place.
    EXPECT_EQ(old.angTo, directionBetween(old.x, old.y, zizu.xTarg, zizu.yTarg));
}

TEST(Zizu, AnArmedHeatZoneTakesTheDashesOfAPlayerWithoutTheFlameShield) {
    HeatCore fight;
    fight.ready();
    auto& zone = spawn<oHeatZoneZizu>(player().x, player().y);
    // Large enough to cover the player wherever she shifts during these frames.
    zone.scaleX = zone.scaleY = 4;
    zone.activeTimer = 50;
    fight.run(5);
    // An unarmed zone does not count down, so five frames leave the timer at 50.
    EXPECT_EQ(zone.activeTimer, 50);

    zone.active = true;
    fight.run();
    EXPECT_EQ(player().dashes, 0);
    // Both flags are set, and the dashes are filled up again so that a loss would show.
    player().shielded = player().shieldFlame = true;
    player().dashes = player().maxDashes;
    fight.run();
    EXPECT_EQ(player().dashes, player().maxDashes);
    // Armed, the zone has at most 50 frames left, so 60 are enough for it to run out and disarm
    // itself.
    fight.run(60);
    EXPECT_FALSE(zone.active);
}

TEST(Zizu, ASunWithoutHerGoesOutUnread) {
    HeatCore fight;
    fight.ready();
    destroy(fight.boss());
    fight.run();
    // Marked as already set up, so that the sun is tested in its later steps, with no boss there
    // to follow.
    spawn<oZizuBall>(player().x, player().y - 200).projInit = true;
    fight.run(2);
    EXPECT_FALSE(any<oZizuBall>());
}

TEST(Zizu, WhatSheHasLostFromHerFightStillRunsToItsEnd) {
    struct Case {
        std::string_view name;
        EnemyScript attack;
        int shotType;
    };
    for (const Case c : {Case{"bullets", AGN_ATK_Shot, 0}, Case{"fire shots", AGN_ATK_Shot, 1},
                         Case{"rings", AGN_ATK_MidFan, 0}, Case{"crosses", AGN_ATK_MidFan, 1},
                         Case{"fans", AGN_ATK_Shotgun, 0}, Case{"old burn dash", AGN_ATK_BurnDashOld, 0}}) {
        SCOPED_TRACE(c.name);
        HeatCore fight;
        oZizu& zizu = fight.ready();
        // Chooses what the attack fires and so is set before it starts: the same shot script gives
        // bullets at 0 and fire shots at 1.
        zizu.shotType = c.shotType;
        provokeFromTheRight(fight, c.attack, 200);
        EXPECT_LT(fight.sitOutAttack(), 200);
    }
    HeatCore fight;
    oZizu& zizu = fight.ready();
    // With the cooldown run out she swaps her ammunition by herself, from type 0 to 1. The new
    // cooldown still reads its full 540 on the frame she comes free.
    zizu.ammoSwapCD = 0;
    fight.runUntil([&] { return zizu.shotType == 1; }, 60);
    fight.runUntil([&] { return zizu.state == ENEMY_STATE_FREE; }, 60);
    EXPECT_EQ(zizu.ammoSwapCD, 540);
}

// Her first ultimate, which nothing in her fight starts any more: a sweep of beams in from each wall with a star under
// the last of each, a cross and an X from the middle of her arena, and a wide beam that burns twice as hard and cannot
// be dodged into. It leaves her broken and stunned.
TEST(Zizu, HerFirstUltimateSweepsInFromEachWallAndLeavesHerBroken) {
    // What is checked of a beam after the attack. It is copied while the beam lives, since most
    // are gone by the time the checks run.
    struct Beam {
        Real x, rotation, width;
        bool counterable;
        Real hardest = 0;  // of its burn
    };
    HeatCore fight;
    oZizu& zizu = fight.ready();
    provokeFromTheRight(fight, AGN_ATK_UltimateOLD, 200);
    Seen<oZizuLaser> seen;
    std::vector<Beam> beams;
    Seen<oStarNode> stars;
    fight.sitOutAttack([&] {
        seen.look();
        // Copies the beams that are new since the last frame, so that beams[i] and seen.all[i] are
        // the same one. With 5 seen and 4 copied, index 4 alone is added.
        for (std::size_t i = beams.size(); i < seen.all.size(); ++i) {
            const oZizuLaser& beam = *seen.all[i];
            beams.push_back({beam.x, beam.rotation, beam.scaleX, beam.counterable});
        }
        for (std::size_t i = 0; i < beams.size(); ++i) {
            // The damage changes over a beam's life, so its highest value is kept; once the beam
            // is gone the last maximum stands.
            if (const oZizuLaser* beam = seen.all[i].get())
                beams[i].hardest = max(beams[i].hardest, beam->attackDamage);
        }
        stars.look();
    });
    // Four from the left, four from the right, four of the cross, four of the X and the wide one
    // make 17. An assertion, because the fixed indexes below need them all.
    ASSERT_EQ(beams.size(), 17U);
    for (int k = 0; k < 4; ++k) {
        // Steps of 128 px inwards, starting 64 px from the wall: the fourth from the left stands
        // at 64 + 384 = 448 px.
        EXPECT_EQ(beams[k].x, zizu.arenaLeft + 64 + 128 * k);
        EXPECT_EQ(beams[4 + k].x, zizu.arenaRight - 64 - 128 * k);
        EXPECT_EQ(beams[k].rotation, 0);
        EXPECT_EQ(beams[8 + k].rotation, 90 * k);
        // 45, 135, 225 and 315 degrees, halfway between the arms of the cross.
        EXPECT_EQ(beams[12 + k].rotation, 45 + 90 * k);
        EXPECT_EQ(beams[8 + k].width, 0.5);
    }
    EXPECT_EQ(beams[16].width, 3);
    EXPECT_EQ(beams[16].hardest, 2);
    EXPECT_EQ(beams[0].hardest, 1);
    EXPECT_FALSE(beams[16].counterable);
    EXPECT_TRUE(beams[0].counterable);
    EXPECT_EQ(stars.all.size(), 4U);
    EXPECT_EQ(zizu.state, ENEMY_STATE_HIT);
    EXPECT_EQ(zizu.breakPercent, 100);
    EXPECT_EQ(zizu.attackCD, 4 * zizu.maxAttackCD);
}

TEST(Zizu, HerUltimateRainsBeamsAndEndsInTheSunsBeamAndAStun) {
    HeatCore fight;
    oZizu& zizu = reachTheSecondArena(fight);
    // Out of 180, low enough for her to turn to her ultimate by herself instead of being provoked.
    zizu.HP = 50;
    runUnhurt(
        fight, [&] { return zizu.state == ENEMY_STATE_ATTACK && zizu.attackScript == EnemyScript{AGN_ATK_Ultimate}; },
        600);
    ASSERT_EQ(zizu.attackScript, EnemyScript{AGN_ATK_Ultimate});
    EXPECT_EQ(zizu.ultimateCD, zizu.maxUltimateCD);

    Seen<oZizuLaserULT> rain;
    Seen<oZiduzivBall> shots;
    Seen<oZizuUltBall> suns;
    Seen<oZizuLaser> sunBeams;
    Seen<oZizuLaserULT_End> ends;
    bool gunLeftAtTheCharge = false;
    fight.sitOutAttack([&] {
        rain.look();
        shots.look();
        suns.look();
        sunBeams.look();
        ends.look();
        // Frames 419 and 421 lie on either side of the charge: the gun is still there on the first
        // and gone on the second.
        if (zizu.elapsedATKFrames == 419) {
            EXPECT_TRUE(any<oZiduziv>());
            EXPECT_EQ(zizu.y, zizu.arenaMidY - 160) << "she rises over the middle to gather her sun";
        }
        if (zizu.elapsedATKFrames == 421) gunLeftAtTheCharge = !any<oZiduziv>();
    });
    EXPECT_TRUE(gunLeftAtTheCharge);
    EXPECT_EQ(shots.all.size(), 2 * 53);
    EXPECT_EQ(suns.all.size(), 1);
    EXPECT_EQ(sunBeams.all.size(), 4 * 8);
    EXPECT_EQ(ends.all.size(), 1);

    // The columns reach from her left edge to a column past her right, and never fall twice in one.
    ASSERT_EQ(rain.all.size(), 38);
    int last = 0;
    for (const Ref<oZizuLaserULT>& beam : rain.all) {
        if (!beam) continue;
        // Columns are 64 px wide and counted from her left edge, so a beam 320 px in stands in
        // column 5.
        const int column = toInt((beam->x - zizu.arenaLeft) / 64);
        EXPECT_NE(column, last);
        EXPECT_TRUE(column >= 0 && column <= 17);
        last = column;
    }

    // The stun follows the attack, so one more frame runs. Its timer may already have begun to
    // fall, hence the margin of 2.
    fight.run();
    EXPECT_EQ(zizu.state, ENEMY_STATE_HIT);
    EXPECT_NEAR(zizu.stunTime.value(), 300, 2);
    EXPECT_EQ(countOf<oStarNode>(), 4);
    EXPECT_FALSE(zizu.intangible);
}

// Frames from its making: when it first and last hurts, and when it is gone.
TEST(Zizu, EachOfHerBeamsBurnsOnItsOwnClock) {
    struct Case {
        std::string_view name;
        std::function<Instance&()> make;
        // A pair of zeros for the harm means that the beam never hurts, as with the teleport.
        int firstHarm, lastHarm, gone;
        bool counterable;
    };
    // std::ref keeps these lambdas handing on the instance itself; a plain return would deduce a
    // value and copy it.
    const auto ko = [] { return std::ref<Instance>(spawn<oZizuLaserKO>(player().x, player().y - 64)); };
    const auto rain = [] { return std::ref<Instance>(spawn<oZizuLaserULT>(player().x, player().y - 400)); };
    const auto finish = [] { return std::ref<Instance>(spawn<oZizuLaserULT_End>(player().x, player().y - 400)); };
    for (const Case& c : {Case{"teleport", ko, 0, 0, 38, true}, Case{"rain", rain, 23, 37, 41, false},
                          Case{"finishing", finish, 1, 120, 128, false}}) {
        SCOPED_TRACE(c.name);
        HeatCore fight;
        fight.ready();
        // Keeps the player from being hurt for as long as the beam burns.
        player().recoveryFrames = 100000;
        const Ref<ZizuBeam> beam = as<ZizuBeam>(c.make());
        EXPECT_EQ(beam->counterable, c.counterable);
        int first = 0, lastHarm = 0, frame = 0;
        for (; beam && frame < 200; ++frame) {
            if (beam->attackDamage > 0) {
                if (!first) first = frame;
                lastHarm = frame;
            }
            // The finishing beam's scale is checked as a width in pixels, at one frame in the
            // midst of its burn.
            if (c.name == "finishing" && frame == 51) EXPECT_EQ(beam->scaleX * ZizuBeam::fullWidth, 896);
            fight.run();
        }
        EXPECT_EQ(first, c.firstHarm);
        EXPECT_EQ(lastHarm, c.lastHarm);
        EXPECT_EQ(frame, c.gone);
    }
}

// Her sun, or its beam, may outlast her: the sun then stands where it is, and the beam poses nobody.
TEST(Zizu, WhatOutlastsHerUltimateReadsNothingOfHer) {
    HeatCore fight;
    fight.ready();
    auto& zone = spawn<oHeatZoneZizu>(player().x, player().y - 400);
    destroy(fight.boss());
    fight.run();
    auto& sun = spawn<oZizuUltBall>(player().x, player().y - 400);
    // Set going by hand, since she is no longer there to do it; sixty frames then have to pass
    // without a beam from it.
    sun.active = true;
    fight.run(60);
    EXPECT_EQ(sun.ammo, 0);
    EXPECT_FALSE(any<oZizuLaser>());

    spawn<oZizuLaserULT_End>(player().x, player().y - 400);
    EXPECT_EQ(zone.activeTimer, 110);
    fight.run(5);
    EXPECT_TRUE(any<oZizuLaserULT_End>());
}

// Her gun fades while she is stunned, out of sight on the eleventh frame, and is back in six once she is not.
TEST(Zizu, ZiduzivFadesWithHerStunAndNothingHurtsIt) {
    HeatCore fight;
    oZizu& zizu = reachTheSecondArena(fight);
    fight.run(60);
    oZiduziv& gun = the<oZiduziv>();
    ASSERT_EQ(zizu.partner.get(), &gun);
    EXPECT_TRUE(gun.intangible && gun.ultimateIntangible);
    EXPECT_FALSE(gun.hpBar);

    // Keeps her from starting an attack of her own, which would disturb the stun.
    fight.holdOff();
    zizu.state = ENEMY_STATE_HIT;
    zizu.stunTime = 60;
    // runUntil gives the number of frames it took. The stun of 60 outlasts the limit of 30, so the
    // fade is over before she recovers.
    EXPECT_EQ(fight.runUntil([&] { return !gun.visible; }, 30), 11);
    fight.runUntil([&] { return zizu.stunTime <= 0; }, 200);
    EXPECT_LE(fight.runUntil([&] { return gun.opacity == 1; }, 30), 8);
    EXPECT_EQ(gun.state, ENEMY_STATE_INTANGIBLE);

    // Were it to attack on its own, she would wait for it.
    zizu.attackCD = zizu.actionCD = 0;
    gun.state = ENEMY_STATE_ATTACK;
    ZiduzivPartnerReactions(gun);
    EXPECT_EQ(gun.phase, zizu.phase);
    EXPECT_EQ(zizu.attackCD, zizu.maxAttackCD);
    EXPECT_EQ(zizu.actionCD, zizu.maxActionCD);
}

struct Spot {
    Real x, y;
};

// Her x and y need not be the middle of her box, so the middle is taken from the box itself.
Spot middleOfHer() {
    const Box box = player().box();
    return {box.midX(), box.midY()};
}

// Its own attacks run as its attack script, which its bound step never lets run: here it is bound in her second arena
// and then let go of, and the attack is stepped by hand while she holds off.
struct OnItsOwn {
    // The order of these members matters: they are initialised as declared, and reaching the arena
    // needs the fight, while binding the gun needs both the fight and the boss.
    HeatCore fight;
    oZizu& zizu;
    oZiduziv& gun;
    int frames = 0;
    Real lastFrame = 0;  // of the attack that ran

    OnItsOwn() : zizu(reachTheSecondArena(fight)), gun(bindTheGun()) {}

    oZiduziv& bindTheGun() {
        fight.runUntil(
            [&] {
                // Called on every frame of the wait, so that she stays free while the gun binds
                // itself to her.
                fight.holdOff();
                return zizu.partner && zizu.state == ENEMY_STATE_FREE;
            },
            300);
        oZiduziv& bound = the<oZiduziv>();
        // Lets go of the gun: its bound step no longer runs, and its attack script can be stepped
        // by hand.
        bound.partnerInit = false;
        return bound;
    }
    void start(EnemyScript attack) {
        startAttack(gun, attack);
        frames = 0;
    }
    // One frame of the fight and then of the attack.
    void run() {
        fight.holdOff();
        fight.run();
        // Read before the gun's step, because that step may end the attack; the last frame that
        // ran is then kept.
        if (gun.state == ENEMY_STATE_ATTACK) lastFrame = gun.elapsedATKFrames;
        EnemyStep(gun);
        ++frames;
    }
    // Runs until `done` or the attack ends, and gives the attack's frame on which it was.
    Real runUntil(const std::function<bool()>& done, int limit = 600) {
        // `done` is asked before each frame, so a condition that already holds runs none. It also
        // stops when the attack ends, which means that callers must check what they waited for.
        for (int i = 0; i < limit && !done() && gun.state == ENEMY_STATE_ATTACK; ++i) run();
        return lastFrame;
    }
    // Stands the player on that spot every frame until she is hurt; whether she was.
    bool hurtsHerAt(const std::function<Spot()>& spot) {
        const Real before = player().HP;
        for (int i = 0; i < 240 && player().HP == before; ++i) {
            // Asked for anew each frame, because the shot it follows may have moved or gone.
            const Spot at = spot();
            const Box box = player().box();
            // Moves her by the distance between the spot and the middle of her box: a middle at
            // 100 and a spot at 130 shift her x by 30.
            player().x += at.x - box.midX();
            player().y += at.y - box.midY();
            player().velX = player().velY = 0;
            run();
        }
        return player().HP < before;
    }
};

TEST(Ziduziv, ItsOwnShotsFlyFromItsMuzzleWhenTheyShouldAndHurt) {
    struct Case {
        std::string_view name;
        EnemyScript attack;
        Kind fired;
        int frame;
        Real ahead;  // of the muzzle, from Ziduziv
        int lastFrame;
    };
    for (const Case& c : {Case{"beam", HST_ATK_Shot, kind<oZizuLaser>, 90, 32, 120},
                          Case{"ground wave", HST_ATK_GroundWave, kind<oVavezirovShockwave>, 60, 32, 96},
                          Case{"reticle", HST_ATK_Snipe, kind<oZiduzivSnipe>, 15, 0, 300},
                          Case{"fireballs", HST_ATK_Grenade, kind<oZiduzivBall>, 30, 0, 120}}) {
        SCOPED_TRACE(c.name);
        OnItsOwn fight;
        // Clears what the way to the second arena may have left behind, so that the first of this
        // kind is the one this attack fires.
        for (Instance& old : each(c.fired)) destroy(old);
        fight.start(c.attack);
        EXPECT_EQ(fight.runUntil([&] { return first(c.fired) != nullptr; }), c.frame);
        ASSERT_TRUE(first(c.fired));
        Instance& shot = *first(c.fired);
        // With the gun at x 500 and facing left, a muzzle 32 px ahead is at 500 - 32 = 468.
        EXPECT_EQ(shot.x, fight.gun.x + c.ahead * fight.gun.facingDir);
        if (c.fired == kind<oVavezirovShockwave>) {
            EXPECT_EQ(shot.y, fight.gun.arenaGroundY);
        } else {
            EXPECT_EQ(shot.y, fight.gun.y);
        }
        // The gun keeps across the arena from her, facing back at her.
        if (c.attack != EnemyScript(HST_ATK_Grenade)) {
            EXPECT_EQ(sign(fight.zizu.x - fight.gun.x), fight.gun.facingDir);
        }

        const Ref<Instance> target(shot);
        // Where to stand to be hit: 400 px along the beam, on the shot itself, or, for the
        // reticle, which comes to her, just where she is. Once the shot is gone she stays in place
        // too.
        const auto spot = [&]() -> Spot {
            if (c.fired == kind<oZizuLaser> && target.alive())
                return {target->x + 400 * fight.gun.facingDir, target->y};
            if (c.fired == kind<oZiduzivSnipe>) return middleOfHer();
            if (target.alive()) return {target->x, target->y};
            return middleOfHer();
        };
        EXPECT_TRUE(fight.hurtsHerAt(spot));
        // A condition that is never met lets the attack run to its end, so that its last frame can
        // be checked.
        fight.runUntil([] { return false; });
        EXPECT_NE(fight.gun.state, ENEMY_STATE_ATTACK);
        EXPECT_LE(fight.lastFrame, c.lastFrame);
    }
}

TEST(Ziduziv, ItsReticleHuntsHerDownAndStrikesWhereSheStands) {
    OnItsOwn fight;
    fight.start(HST_ATK_Snipe);
    fight.runUntil([] { return any<oZiduzivSnipe>(); });
    const Ref<oZiduzivSnipe> reticle = the<oZiduzivSnipe>();
    const Spot her{player().x, player().y};
    // Counted from the frame on which the reticle appeared, so the wind-up before it does not
    // enter the 46.
    const int made = fight.frames;
    fight.runUntil([&] { return !reticle.alive(); });
    EXPECT_EQ(fight.frames - made, 46);  // 39 of the chase, 6 held, and the blast
    const oZiduzivSnipeBlast& blast = the<oZiduzivSnipeBlast>();
    EXPECT_EQ(blast.x, her.x);
    EXPECT_EQ(blast.y, her.y);
    EXPECT_TRUE(any<oStarNode>());

    // Stunned, the gun loses its aim.
    fight.start(HST_ATK_Snipe);
    fight.runUntil([] { return any<oZiduzivSnipe>(); });
    // The stun time alone is enough; one frame later the reticle is gone.
    fight.gun.stunTime = 10;
    fight.run();
    EXPECT_FALSE(any<oZiduzivSnipe>());
}

TEST(Ziduziv, ItsFireballsFanOutAllRoundFromStraightUp) {
    OnItsOwn fight;
    for (oZiduzivBall& old : each<oZiduzivBall>()) destroy(old);
    fight.start(HST_ATK_Grenade);
    fight.runUntil([] { return any<oZiduzivBall>(); });
    // A multiset sorts the directions, so the order of firing does not matter, and it keeps
    // doubles, so two shots the same way would show.
    std::multiset<Real> directions;
    for (const oZiduzivBall& shot : each<oZiduzivBall>()) {
        EXPECT_TRUE(shot.homing);
        directions.insert(shot.motionDir);
    }
    // Seven shots 36 degrees apart, centred on 90, which is straight up: 90 - 3 * 36 = -18 and 90
    // + 3 * 36 = 198.
    EXPECT_EQ(directions, (std::multiset<Real>{-18, 18, 54, 90, 126, 162, 198}));
}

TEST(Ziduziv, ItsPlumesWarnOverEveryVentAndThenEruptThem) {
    OnItsOwn fight;
    oLavaGeyserZizu& geyser = spawn<oLavaGeyserZizu>(HeatCore::secondBoxLeft + 272, fight.gun.arenaGroundY);
    fight.start(HST_ATK_Plumes);
    EXPECT_EQ(fight.runUntil([] { return any<oDangerLine>(); }), 15);
    EXPECT_EQ(countOf(kind<oDangerLine>), 4);
    // The vents erupt 60 frames after the warning lines came, at frame 75 against 15.
    EXPECT_EQ(fight.runUntil([&] { return geyser.riseCD <= 0; }), 75);
    EXPECT_EQ(fight.gun.x, fight.gun.arenaMidX);
    fight.runUntil([&] { return geyser.lavaYscale >= 6; });
    // The wait stops at 6 or more, so this shows that the plume ends exactly at 6 and does not
    // overshoot.
    EXPECT_EQ(geyser.lavaYscale, 6);
    fight.runUntil([] { return false; });
    EXPECT_EQ(fight.lastFrame, 225);
}

// Its bob, which nothing in her fight calls, swings it 32 px either way about where it last glided to, while it rests.
TEST(Ziduziv, ItsBobSwingsItAboutWhereItLastGlidedTo) {
    HeatCore fight;
    const oZizu& zizu = fight.ready();
    auto& gun = spawn<oZiduziv>(zizu.arenaMidX, zizu.arenaMidY);
    const Real rest = gun.y;
    // These are the smallest and largest y. As y grows downwards, `lowest` is the highest point on
    // the screen.
    Real lowest = rest, highest = rest;
    for (int i = 0; i < 400; ++i) {
        fight.run();
        ZiduzivFloat(gun);
        lowest = min(lowest, gun.y);
        highest = max(highest, gun.y);
    }
    EXPECT_NEAR((highest - rest).value(), 32, 0.1);
    EXPECT_NEAR((rest - lowest).value(), 32, 0.1);
    // With a speed of its own it is no longer at rest, so the bob has to leave its y alone.
    gun.velY = 4;
    const Real y = gun.y;
    fight.run();
    ZiduzivFloat(gun);
    EXPECT_EQ(gun.y, y);
}

TEST(Ziduziv, ItsSkeletalTwinIsLeftForWhoeverBindsItAndFollowsHerOnItsOwnPace) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    knockOut(fight);
    // Placed in the second arena before she gets there, so that it is at hand when she takes a
    // partner; she must pass it over for the plain gun.
    auto& twin = spawn<oZiduzivSkel>(HeatCore::secondMidX - 8, 600);
    fight.runUntil([&] { return zizu.partner.alive(); }, 800);
    EXPECT_EQ(zizu.partner.get(), first<oZiduziv>());
    EXPECT_FALSE(twin.partnerInit);
    EXPECT_TRUE(twin.skeletalAnims);
    EXPECT_TRUE(twin.intangible);
    EXPECT_FALSE(twin.hpBar);

    // Binds the twin by hand, which is what it had been left for.
    twin.partner = zizu;
    twin.partnerInit = true;
    // Starts it 100 px away from its place 80 px behind her, so that a fifth of the way is 20 px.
    const Real from = twin.x = zizu.x - 80 * zizu.facingDir + 100;
    twin.y = zizu.y;
    fight.holdOff();
    fight.run();
    // Worked out again after the frame, in case she has moved or turned in it.
    const Real spot = zizu.x - 80 * zizu.facingDir;
    EXPECT_EQ(twin.facingDir, zizu.facingDir);
    EXPECT_NEAR((from - twin.x).value(), ((from - spot) / 5).value(), 1);  // a fifth of the way in its first frame
    // The approach ends exactly on its place, 80 px behind her and 80 above, and does not just
    // come near it.
    fight.runUntil(
        [&] {
            fight.holdOff();
            return twin.x == zizu.x - 80 * zizu.facingDir && twin.y == zizu.y - 80;
        },
        60);
    EXPECT_EQ(twin.y, zizu.y - 80);

    // The twin is bound to her, so it has to go within a frame of her.
    destroy(zizu);
    fight.run();
    EXPECT_FALSE(any<oZiduzivSkel>());
}

}  // namespace
}  // namespace qp
