/*
 * Plays the fight with oRevor frame by frame, setting its health, timers or parry flag directly
 * and then counting frames until the effect shows. The cases follow the course of the fight: the
 * pace of its attacks, the turn to the pinch, the drone, the KO and what the room does afterwards.
 * A value set by hand takes effect only in the frames run after it, so each check depends on the
 * run that precedes it.
 */
#include "bosses/arenas.h"
#include "bosses/ko.h"
#include "bosses/revor/bolt.h"
#include "bosses/revor/drone.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/zones/wind.h"
#include "progress/modes.h"
#include "progress/score.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// Drops the health to 150 and runs one frame so that the boss can act on it, before ready() is
// asked for the boss again.
oRevor& pinch(Bridge& fight) {
    fight.ready().HP = 150;
    fight.run();
    return fight.ready();
}

TEST(Revor, AttacksComeAtASteadyPaceAndNeverTwiceInARow) {
    // A rush has no title card to hold it up.
    BossFight<oRevor> fight(Room::dozoridoBoss1, {.beforeRoom = [] { game().gameMode = GAME_MODE_BOSS_RUSH; }});
    oRevor& boss = fight.boss();
    const auto nextAttack = [&] { return runUnhurt(fight, [&] { return boss.state == ENEMY_STATE_ATTACK; }); };

    fight.sitOutAttack();
    EXPECT_EQ(nextAttack(), 90);
    // The first wait was 90 frames, the later ones are 75. The script is copied before the wait,
    // because the next attack overwrites it.
    for (int i = 0; i < 12; ++i) {
        const EnemyScript last = boss.attackScript;
        fight.sitOutAttack();
        EXPECT_EQ(nextAttack(), 75);
        EXPECT_FALSE(boss.attackScript == last);
    }
}

TEST(Revor, ThePinchWaitsForAStunToEndAndThenClearsTheField) {
    Bridge fight;
    oRevor& boss = fight.ready();
    boss.HP = 150;
    boss.stunTime = 20;

    // The health is low from the start, but the 20 frames of stun run out first, so the pinch
    // shows on frame 21.
    EXPECT_EQ(fight.runUntil([&] { return boss.inPinch(); }), 21);
    EXPECT_EQ(boss.baseArmor, 33.5);
    EXPECT_EQ(findLayer("Bridge")->speedX, -15);
    fight.sitOutAttack();
    EXPECT_LT(player().x, 64);
}

TEST(Revor, InThePinchItsAttacksRunIntoEachOther) {
    // The gap handed to provoke() settles the follow-up: Lightning at 300 runs into Smash, at 340
    // into Shot.
    const struct {
        EnemyScript first;
        int gap;
        EnemyScript last;
    } chains[] = {{Revor_ATK_Tase, 100, Revor_ATK_Smash},
                  {Revor_ATK_Lightning, 300, Revor_ATK_Smash},
                  {Revor_ATK_Lightning, 340, Revor_ATK_Shot}};

    for (const auto& chain : chains) {
        Bridge fight;
        oRevor& boss = pinch(fight);
        fight.provoke(boss.lastAttack = chain.first, chain.gap);
        fight.sitOutAttack();
        EXPECT_TRUE(boss.attackScript == chain.last) << chain.gap;

        // Here lastAttack was set to the chain's first attack, and the one it ran into does come
        // twice running.
        fight.runUntil([&] { return boss.state == ENEMY_STATE_ATTACK; });
        EXPECT_TRUE(boss.attackScript == chain.last) << "and that one comes next";
    }
}

TEST(Revor, ItsDroneStrikesThreeTimesAndFourTimesFasterInThePinch) {
    for (const auto& [pinched, strikes, period] : {std::tuple{false, 3, 90}, {true, 4, 57}}) {
        Bridge fight;
        pinched ? pinch(fight) : fight.ready();
        fight.provoke(Revor_ATK_Lightning, 200);

        std::vector<std::int64_t> strikeFrames;
        bool wasDown = false;
        fight.sitOutAttack([&] {
            const bool down = any<oRevorLightning>();
            // Counts a strike only on the frame lightning appears: exchange gives back the
            // previous frame's answer, so a bolt that stays for several frames is noted once.
            if (!std::exchange(wasDown, down) && down) strikeFrames.push_back(fight.frame);
        });
        // Must stop the test on a wrong count, since the next line reads the second and third
        // entries.
        ASSERT_EQ(std::ssize(strikeFrames), strikes);
        EXPECT_EQ(strikeFrames[2] - strikeFrames[1], period);
    }
}

TEST(Revor, AParriedDroneGoesHomeAndOpensItsGuard) {
    Bridge fight;
    oRevor& boss = fight.ready();
    fight.provoke(Revor_ATK_Lightning, 200);
    fight.run(30);

    // The flag stands in for a real parry, and the next frame acts on it.
    the<oRevorTaser>().parriedThisFrame = true;
    fight.run();
    EXPECT_EQ(boss.breakPercent, 20);
    EXPECT_EQ(boss.breakExposeTime, 240);
    EXPECT_LT(fight.sitOutAttack(), 20);
}

TEST(Revor, ItsKOStandsStillThenBurnsOutAndFreesTheRoad) {
    Bridge fight;
    pinch(fight).HP = 0;
    fight.run();
    EXPECT_EQ(globals().hitstopFrames, 108);
    EXPECT_TRUE(game().hideHUD);
    EXPECT_EQ(score().lvlEnemiesKOd, 1);

    const Real stoppedAt = the<oLevelTimer>().elapsedFrameTime;
    EXPECT_NEAR(fight.runUntil([] { return !any<oBossKOZoom>(); }), 113, 1);
    EXPECT_FALSE(game().hideHUD);
    // Halts with the boss still there, so that nodes already lying about can be cleared and the
    // 100 counted below come from its end alone.
    fight.runUntil([&] { return fight.boss().boomTimer == 1; });
    EXPECT_EQ(the<oLevelTimer>().elapsedFrameTime, stoppedAt);

    destroyAll<oNode>();
    fight.run(2);
    EXPECT_FALSE(any<oRevor>());
    EXPECT_EQ(countOf<oNode>(), 100);
    EXPECT_EQ(countOf<enemy_dead>(), 6);
    EXPECT_FALSE(any<oWind>());
    EXPECT_TRUE(findLayer("BridgeTiles")->visible);
}

// What the bridge's settings add: the drone's post over the road, the second row of nodes and the road that stops.
TEST(Revor, AwayFromTheBridgeItsDroneHoversAheadOfItAndItsNodesComeInRowsOfThree) {
    HallFight<oRevor> hall;
    oRevor& boss = hall.ready();
    hall.provoke(Revor_ATK_Lightning, 200);
    hall.run();
    const oRevorTaser& drone = the<oRevorTaser>();
    EXPECT_LT(drone.destX, boss.box().left);
    EXPECT_EQ(drone.destY, boss.arenaTopY);

    destroyAll<oNode>();
    // At 1 the timer runs out in the next frame, which brings a single row of three.
    boss.nodeSpawnTimer = 1;
    hall.run();
    EXPECT_EQ(countOf<oNode>(), 3);
    boss.HP = 0;
    hall.runUntil([&] { return !any<oRevor>(); });
    EXPECT_LT(countOf<oNode>(), 100);
}

TEST(Revor, AfterItsKOSheRunsOnToTheGoal) {
    Bridge fight;
    fight.fightUntil([] { return player().atGoal; });
}

TEST(Revor, ARoomThatEndsDuringTheStillGivesTheHUDBack) {
    Bridge fight;
    pinch(fight).HP = 0;
    // Twenty frames fall well within the 108 of hitstop, so the room ends while the HUD is still
    // hidden.
    fight.run(20);
    restartRoom();
    fight.run();
    EXPECT_FALSE(game().hideHUD);
}

TEST(Revor, InABossRushItsKOLeadsOnToTheNextRoomOnce) {
    static constexpr Room run[] = {Room::dozoridoBoss1, Room::training_room, Room::neoH};
    BossFight<oRevor> fight(Room::dozoridoBoss1, {.beforeRoom = inMode(GAME_MODE_BOSS_RUSH, run)});
    fight.runUntil([&] { return fight.boss().state == ENEMY_STATE_FREE; });
    // Set by hand, as the health goes straight to 0 with no frame at low health in between.
    fight.boss().phase = BOSS_PHASE_PINCH;
    fight.boss().HP = 0;
    fight.runUntil([] { return room() == Room::training_room; }, 240);
    // Index 1 is training_room in the run; a KO that led on twice would give 2.
    EXPECT_EQ(game().modeStageIdx, 1);
}

}  // namespace
}  // namespace qp
