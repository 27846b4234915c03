#include "art/rivals/rudez/rudez.h"
#include "art/backgrounds/bridge.h"
#include "bosses/arenas.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "core/effects/offscreen.h"
#include "enemies/attacks/telegraph.h"
#include "enemies/ko.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/zones/wind.h"
#include "progress/modes.h"
#include "ui/bindings.h"

namespace qp {
namespace {

// Past her run-in and her change, free to choose, with Pyxa standing off to her left.
oRudez& readyForHer(BridgeDuel& fight) {
    oRudez& rudez = fight.ready();
    fight.runUntil([&] { return rudez.restingSprite != sNyaBossIdlePre && rudez.state == ENEMY_STATE_FREE; });
    return rudez;
}

// Runs her move until it is over, holding her choice back, and keeping Pyxa unhurt.
void sitOut(
    BridgeDuel& fight, const std::function<void()>& watch = [] {}) {
    fight.sitOutAttack([&] {
        watch();
        fight.holdOff();
    });
}

// She runs in from the left edge to where she was placed, and changes once the talk before the fight is over.
TEST(Rudez, RunsInAndChangesWhenTheFightOpens) {
    BridgeDuel fight;
    oRudez& rudez = fight.boss();
    EXPECT_EQ(rudez.attackScript, EnemyScript(NYA_Intro));
    EXPECT_EQ(rudez.x, rudez.arenaLeft - 20);
    EXPECT_TRUE(rudez.intangible);
    fight.runUntil([&] { return rudez.state == ENEMY_STATE_FREE; });
    EXPECT_EQ(rudez.x, rudez.xStart);
    EXPECT_EQ(rudez.restingSprite, sNyaBossIdlePre);

    fight.runUntil([&] { return rudez.restingSprite != sNyaBossIdlePre; }, 900);
    EXPECT_EQ(rudez.phase, BOSS_PHASE_TWO);
}

// Until her ultimate she holds on at a tenth of her health; half down she turns to her pinch, a third down she
// chooses the ultimate, and only from its cut-in on can she be finished.
TEST(Rudez, HoldsOnUntilHerUltimateAndTurnsToHerPinchOnTheWay) {
    BridgeDuel fight;
    oRudez& rudez = readyForHer(fight);
    const Real wallSpeed = the<oBGController>().bgLayers.front().parallax.speedX;

    rudez.HP = 82.5;
    fight.run();
    EXPECT_EQ(rudez.phase, BOSS_PHASE_PINCH);
    EXPECT_EQ(rudez.maxStunTime, 72);
    EXPECT_EQ(findLayer("Bridge")->background, sBridgeTowersNearPinch);
    EXPECT_EQ(rudez.floorScrollSpeed, -16);
    EXPECT_EQ(findLayer("Water")->speedX, -19);
    EXPECT_EQ(the<oBGController>().bgLayers.front().parallax.speedX, wallSpeed * 1.6);
    int nodes = 0;
    for ([[maybe_unused]] const oNode& node : each<oNode>()) ++nodes;
    EXPECT_GE(nodes, 20);

    rudez.HP = -50;
    fight.run();
    EXPECT_EQ(rudez.HP, 16.5);
    rudez.attackCD = 1;
    fight.runUntil([&] { return rudez.state == ENEMY_STATE_ATTACK; });
    EXPECT_EQ(rudez.attackScript, EnemyScript(NYA_ATK_Ultimate));
    fight.runUntil([&] { return rudez.hasUlted; }, 120);
    rudez.HP = -1;
    fight.run();
    EXPECT_LE(rudez.HP, 0);
}

// While her ultimate is still to come a stun runs out six times as fast and ends as any stun does, with her home; a
// stun that the haste carries past its last frame frees her where she stands. Either way the ultimate follows within a
// few frames. Once it is behind her, a stun runs its whole length.
TEST(Rudez, AStunRunsOutFastWhileHerUltimateIsStillToCome) {
    struct Case {
        const char* what;
        Real stun;
        bool ulted;
        int frames;
        bool home;
    };
    for (const Case& c : {Case{"to come", 72, false, 12, true}, Case{"carried past its end", 3, false, 1, false},
                          Case{"behind her", 72, true, 72, true}}) {
        SCOPED_TRACE(c.what);
        BridgeDuel fight;
        oRudez& rudez = readyForHer(fight);
        constexpr Real struckAt = 40;
        rudez.HP = 50;
        if (c.ulted) {
            rudez.hasUlted = true;
            rudez.ultimateCD = rudez.maxUltimateCD;
        }
        rudez.state = ENEMY_STATE_HIT;
        rudez.stunTime = c.stun;
        rudez.x = struckAt;
        rudez.knockbackX = rudez.knockbackY = rudez.velX = rudez.velY = 0;

        int frames = 0;
        while (rudez.state == ENEMY_STATE_HIT && frames < 200) {
            fight.run();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(rudez.x != struckAt, c.home);
        if (c.ulted) continue;
        const int wait =
            fight.runUntil([&] { return rudez.state == ENEMY_STATE_ATTACK && rudez.attackScript == NYA_ATK_Ultimate; });
        EXPECT_LE(wait, 5);
    }
}

// A slash chain warps her in beside Pyxa, on alternate sides: three from her left, then right, then left; in her
// pinch five, from the right first. Each cut starts its clock at 10, however long the vanish takes.
TEST(Rudez, SlashesFromAlternateSidesOfPyxa) {
    for (const bool pinch : {false, true}) {
        SCOPED_TRACE(pinch);
        BridgeDuel fight;
        oRudez& rudez = readyForHer(fight);
        if (pinch) {
            rudez.HP = 70;
            fight.run();
        }
        fight.provoke(NYA_ATK_SlashPrep, 150);

        std::vector<int> sides;
        sitOut(fight, [&] {
            const bool cutShown = rudez.sprite == sNyaBossSlash && rudez.attackScript == NYA_ATK_Slash;
            if (!cutShown || rudez.elapsedATKFrames != 11) return;
            sides.push_back(sign(rudez.x - player().x));
            EXPECT_NEAR(abs(rudez.x - player().x).value(), 42.56, 1);
        });
        const std::vector<int> calm{-1, 1, -1}, pinched{1, -1, 1, -1, 1};
        EXPECT_EQ(sides, pinch ? pinched : calm);
        EXPECT_EQ(rudez.attackScript, EnemyScript(NYA_ATK_SlashPrep));
        EXPECT_EQ(rudez.x, rudez.xStart);
    }
}

// Home is where she was placed, a little above it; with Pyxa standing there, it is Pyxa's own start instead.
TEST(Rudez, WarpsHomeOrToPyxasStart) {
    BridgeDuel fight;
    oRudez& rudez = readyForHer(fight);
    rudez.x = 100;
    NYA_PositionReset(rudez);
    EXPECT_EQ(rudez.x, rudez.xStart);
    EXPECT_EQ(rudez.y, rudez.yStart - 16);

    player().x = rudez.xStart + 10;
    NYA_PositionReset(rudez);
    EXPECT_EQ(rudez.x, player().xStart);
    EXPECT_EQ(rudez.y, rudez.yStart - 16);
}

// Her counter stance answers a parry with a laser from the edge of the arena, which warns for 27 frames and hurts
// where Pyxa stood; and the parry sends her home to attack again soon.
TEST(Rudez, AnswersAParriedCounterWithALaser) {
    BridgeDuel fight;
    oRudez& rudez = readyForHer(fight);
    fight.provoke(NYA_ATK_Counter, 100);
    fight.runUntil([&] {
        fight.holdOff();
        return rudez.sprite == sNyaBossStance;
    });
    // She is on Pyxa's left, against the wind, and the break attack lunges.
    player().x = rudez.x + 120;
    fight.hold(Key::Left);
    fight.run(2);
    fight.tap(bindings().k_heavy2);
    fight.release(Key::Left);
    fight.runUntil([&] { return any<oRudezLaser>(); }, 60);

    oRudezLaser& laser = the<oRudezLaser>();
    const bool atASide = laser.x < rudez.arenaLeft || laser.x > rudez.arenaRight;
    EXPECT_TRUE(atASide || laser.y < rudez.arenaTopY || laser.y > rudez.arenaGroundY);
    EXPECT_TRUE(any<oDangerRect>());
    EXPECT_EQ(rudez.state, ENEMY_STATE_FREE);
    EXPECT_LE(rudez.attackCD, 22.5);

    const Real before = player().HP;
    const int warned = fight.runUntil([&] { return laser.scaleX > 1; }, 40);
    EXPECT_GE(warned, 26);
    fight.runUntil([&] { return player().HP < before; }, 12);
}

// Once its cooldown is spent her choice is the counter, whatever was drawn, and its cooldown starts again. In her boost
// the boosted slash goes in its place, but the counter is remembered as her last move and its cooldown restarts all
// the same.
TEST(Rudez, HerCounterComesOnItsCooldownAndHerBoostSlashesInItsPlace) {
    for (const bool boosted : {false, true}) {
        SCOPED_TRACE(boosted);
        BridgeDuel fight;
        oRudez& rudez = readyForHer(fight);
        if (boosted) rudez.catBoostFrames = 100;
        rudez.strongAtkCD = 1;
        rudez.attackCD = 1;
        fight.run();
        EXPECT_EQ(rudez.state, ENEMY_STATE_ATTACK);
        EXPECT_EQ(rudez.attackScript, boosted ? EnemyScript(NYA_ATK_SlashPrep) : EnemyScript(NYA_ATK_Counter));
        EXPECT_EQ(rudez.lastAttack, EnemyScript(NYA_ATK_Counter));
        EXPECT_EQ(rudez.strongAtkCD, 540);
    }
}

// Fifteen lasers, each behind a warning that grows shorter, the last along the middle from the left and twice as
// thick. Then she drops into a stun of 900 frames at home.
TEST(Rudez, StormsWithFifteenLasersAndCollapses) {
    BridgeDuel fight;
    oRudez& rudez = readyForHer(fight);
    rudez.catBoostFrames = rudez.catBoostMaxFrames;
    fight.provoke(NYA_ATK_SlashPrep, 150);

    std::vector<Ref<oDangerRect>> bands;
    std::vector<int> warnings;
    Ref<oRudezLaser> last;
    runUnhurt(
        fight,
        [&] {
            for (oDangerRect& band : each<oDangerRect>()) {
                if (std::ranges::find(bands, Ref<oDangerRect>(band)) != bands.end()) continue;
                bands.emplace_back(band);
                warnings.push_back(toInt(band.maxDuration));
            }
            for (oRudezLaser& laser : each<oRudezLaser>()) {
                if (laser.scaleY >= 2) last = laser;
            }
            return rudez.state == ENEMY_STATE_HIT;
        },
        900);
    const std::vector<int> expected{39, 37, 36, 33, 32, 29, 28, 26, 24, 22, 20, 18, 16, 14, 30};
    EXPECT_EQ(warnings, expected);
    EXPECT_EQ(rudez.stunTime, 900);
    EXPECT_EQ(rudez.x, rudez.xStart);
    EXPECT_EQ(rudez.catBoostFrames, 0);
    ASSERT_TRUE(last.alive());
    EXPECT_EQ(last->x, rudez.arenaLeft - 160);
    EXPECT_EQ(last->y, rudez.arenaMidY);
    EXPECT_EQ(last->rotation, 0);
}

// Her spin and her tornado carry her far past the camera, and her storm leaves her stunned: out of sight, stunned or
// flung, she stays in the fight with all she has left, as a boss does, where a common foe would be gone.
TEST(Rudez, OutOfSightStunnedOrFlungSheLosesNothing) {
    struct Case {
        const char* what;
        Real stun, knockbackX;
    };
    for (const Case& c : {Case{"stunned", 900, 0}, Case{"flung", 0, 40}}) {
        SCOPED_TRACE(c.what);
        BridgeDuel fight;
        oRudez& rudez = readyForHer(fight);
        rudez.state = ENEMY_STATE_HIT;
        rudez.stunTime = c.stun;
        rudez.knockbackX = c.knockbackX;
        rudez.x = rudez.arenaRight + 1500;
        const Real health = rudez.HP;
        for (int frame = 0; frame < 10; ++frame) fight.run();
        EXPECT_EQ(rudez.HP, health);
        EXPECT_NE(rudez.state, ENEMY_STATE_DEAD);
    }
}

// A laser burns for 12 frames and is gone on its third frame of thinning; a hitstop holds it harmless.
TEST(Rudez, ALaserBurnsForTwelveFramesAndThinsAway) {
    BridgeDuel fight;
    readyForHer(fight);
    oRudezLaser& laser = spawn<oRudezLaser>(0, 500);
    laser.initFrames = 0;
    globals().hitstopFrames = 2;
    fight.run();
    EXPECT_EQ(laser.attackDamage, 0);
    fight.runUntil([] { return !inHitstop(); });

    const Ref<oRudezLaser> beam = laser;
    int burning = 0, thinning = 0;
    fight.runUntil([&] {
        if (!beam.alive()) return true;
        beam->attackDamage > 0 ? ++burning : ++thinning;
        return false;
    });
    EXPECT_EQ(burning, 12);
    EXPECT_EQ(thinning, 2);
}

// Beaten, she dies as any enemy does, and leaves the bridge standing still for Pyxa to walk on along it. Her
// knocked-out body flies off along the last blow: it is still in view, or a blow as strong as the burst has already
// thrown it past the edge, where it bursts.
TEST(Rudez, IsFoughtToHerKOAndLeavesTheBridgeStill) {
    BridgeDuel fight;
    bool pinched = false, boosted = false;
    fight.fightUntil([&] {
        if (fight.foeIsGone()) return true;
        pinched |= fight.boss().phase == BOSS_PHASE_PINCH;
        boosted |= fight.boss().catBoostFrames > 0;
        return false;
    });
    EXPECT_TRUE(pinched);
    EXPECT_TRUE(boosted);
    EXPECT_TRUE(any<enemy_dead>() || any<fx_offscreen>());
    EXPECT_EQ(findLayer("Bridge")->speedX, 0);
    EXPECT_EQ(findLayer("Bridge")->background, sBridgeRoad);
    EXPECT_FALSE(any<oWind>());
    EXPECT_TRUE(any<trigCameraFocusH>());
}

// What the room looked like as it ended, after she had gone with it.
struct RoomEnd {
    bool leftBridgeRunning = false, madeNoTrigger = false;
};
struct RoomEndWitness : Instance {
    void cleanUp() override {
        const Layer* bridge = findLayer("Bridge");
        global<RoomEnd>() = {bridge && bridge->speedX != 0, !any<trigCameraFocusH>()};
    }
};
REGISTER_KIND(RoomEndWitness);

// The end of her room is not her defeat: she leaves its bridge running and makes no view for after the fight.
TEST(Rudez, LeavesHerRoomAsItIsWhenItEnds) {
    BridgeDuel fight;
    readyForHer(fight);
    spawn<RoomEndWitness>(0, 0);
    fight.run();
    restartRoom();
    fight.awaitNextRoom();
    EXPECT_TRUE(global<RoomEnd>().leftBridgeRunning);
    EXPECT_TRUE(global<RoomEnd>().madeNoTrigger);
}

// In a boss rush she comes ready, changed and without her talk, and her KO leads on to the next room of the run, once.
TEST(Rudez, InABossRushHerKOLeadsOnToTheNextRoomOnce) {
    static constexpr Room run[] = {Room::spireAct1_I, Room::training_room, Room::neoH};  // hers stands first
    BridgeDuel fight(1, inMode(GAME_MODE_BOSS_RUSH, run));
    oRudez& rudez = fight.boss();
    EXPECT_NE(rudez.restingSprite, sNyaBossIdlePre);
    fight.runUntil([&] { return rudez.state == ENEMY_STATE_FREE; });
    rudez.hasUlted = true;
    rudez.HP = 0;
    fight.runUntil([] { return room() == Room::training_room; }, 300);
    EXPECT_EQ(game().modeStageIdx, 1);
}

}  // namespace
}  // namespace qp
