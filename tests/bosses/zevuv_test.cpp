#include "art/pyxa/poses.h"
#include "bosses/arenas.h"
#include "combat/moves.h"
#include "dialogue/textbox.h"
#include "progress/achievements.h"
#include "progress/score.h"
#include "roster/street/pawn.h"
#include "sound/bosses/vavezirov.h"
#include "stage/arena/walls.h"

namespace qp {
namespace {

// Past his entrance, free to choose, with Pyxa where she starts.
oZevuv& readyForHim(ZevuvDuel& fight) { return fight.ready(); }

struct Choice {
    EnemyScript move, pick;
};

// One choice of his, made as the end of his flicker makes it.
Choice choose(oZevuv& zevuv) {
    zevuv.state = ENEMY_STATE_FREE;
    zevuv.attackScript = {};
    zevuv.attackCD = zevuv.restFrames = 0;
    VoidAttackCheck(zevuv);
    return {zevuv.attackScript, zevuv.lastAttack};
}

// Never the same move twice, never a guard after a guard, and the giant staves once their cooldown is out, whatever was
// picked: the pick is what the next choice goes by.
TEST(Zevuv, ChoosesNoMoveTwiceInARowAndGuardsNoTwice) {
    ZevuvDuel fight;
    oZevuv& zevuv = readyForHim(fight);
    std::map<const void*, int> counts;
    EnemyScript last = zevuv.lastAttack;
    for (int i = 0; i < 400; ++i) {
        if (i == 200) zevuv.strongAtkCD = 0;
        const Choice choice = choose(zevuv);
        EXPECT_NE(choice.pick, last);
        EXPECT_FALSE(choice.pick == VDH_ATK_Parry && last == VDH_ATK_Parry);
        if (i == 200) {
            EXPECT_EQ(choice.move, EnemyScript(VDH_ATK_Huge));
            EXPECT_NE(choice.pick, EnemyScript(VDH_ATK_Huge));
            EXPECT_EQ(zevuv.ammo, 3);
            EXPECT_EQ(zevuv.strongAtkCD, zevuv.maxStrongAtkCD);
        } else {
            EXPECT_NE(choice.move, EnemyScript(VDH_ATK_Huge));
        }
        if (choice.move == VDH_ATK_Swing) EXPECT_EQ(zevuv.ammo, 2);
        ++counts[choice.pick == VDH_ATK_Parry ? nullptr : &counts];
        last = choice.pick;
    }
    EXPECT_GT(counts[nullptr], 60);  // about a third of the picks that may be one
}

// While Pyxa charges her Resonance Breaker he answers mostly with the swing and never guards, his flicker ends at its
// first warp, and a stun runs out twice as fast.
TEST(Zevuv, AnswersTheBreakerChargeWithSwings) {
    ZevuvDuel fight;
    oZevuv& zevuv = readyForHim(fight);
    zevuv.breakerCharging = true;
    int swings = 0;
    for (int i = 0; i < 200; ++i) {
        zevuv.breakerCharging = true;
        const Choice choice = choose(zevuv);
        EXPECT_NE(choice.pick, EnemyScript(VDH_ATK_Parry));
        swings += choice.move == VDH_ATK_Swing;
    }
    EXPECT_GT(swings, 140);

    player().rezPermaMax = true;
    player().state = PLAYER_STATE_ATTACK;
    player().attackScript = UATK_ResonanceBreaker;
    zevuv.state = ENEMY_STATE_FREE;
    zevuv.attackScript = {};
    zevuv.actionCD = 1;
    int flicker = 0;
    fight.runUntil([&] {
        player().state = PLAYER_STATE_ATTACK;
        player().attackScript = UATK_ResonanceBreaker;
        flicker += zevuv.state == ENEMY_STATE_ACTION && zevuv.actionScript == VDH_ACT_VanishIllusion;
        return zevuv.state == ENEMY_STATE_ATTACK;
    });
    EXPECT_EQ(flicker, zevuv.timings.warpEvery);
}

// His KO is his way out: one health and untouchable, the arena torn down, the talk, the cut-in, and the wave, which
// runs Pyxa on along the bridge. Afterwards he is gone, and she is free again and can pause.
TEST(Zevuv, LeavesAtNoHealthAndSendsTheWaveAfterPyxa) {
    ZevuvDuel fight;
    oZevuv& zevuv = readyForHim(fight);
    const Ref<oZevuv> him = zevuv;
    score().penDamage = 0;
    zevuv.HP = 0;
    fight.runUntil([&] { return zevuv.state == ENEMY_STATE_ATTACK && zevuv.attackScript == VDH_KO_1; });
    EXPECT_EQ(zevuv.HP, 1);
    EXPECT_TRUE(zevuv.intangible);
    EXPECT_TRUE(achievementUnlocked("ACH_HELIOHITS"));

    bool talked = false, ran = false;
    const Real health = player().HP;
    Real fastest = 0, lastX = player().x;
    fight.runUntil(
        [&] {
            if (textboxIsOpen()) {
                talked = true;
                fight.tap(Key::Z);
            }
            if (him && him->attackScript == VDH_ATK_Ultimate) {
                ran |= player().state == PLAYER_STATE_GIMMICK && player().sprite == player_anim_run_fastest;
                EXPECT_EQ(player().HP, health);
            }
            fastest = max(fastest, abs(player().x - lastX));
            lastX = player().x;
            return !him;
        },
        3000);
    EXPECT_TRUE(talked);
    EXPECT_TRUE(ran);
    EXPECT_GT(fastest, 50);
    EXPECT_FALSE(any<oArena>());
    EXPECT_FALSE(any<oArenaWall>());
    EXPECT_TRUE(the<oLunarWave>().active);
    EXPECT_EQ(player().state, PLAYER_STATE_FREE);
    EXPECT_FALSE(game().pauseOverride);
    fight.run(10);
    fight.tap(Key::Escape);
    fight.run(10);
    EXPECT_TRUE(game().paused);
}

// One hit taken in the stage keeps the achievement back.
TEST(Zevuv, KeepsHisAchievementFromAPlayerWhoWasHit) {
    ZevuvDuel fight;
    oZevuv& zevuv = readyForHim(fight);
    score().penDamage = 1;
    zevuv.HP = 0;
    fight.runUntil([&] { return zevuv.attackScript == VDH_KO_1; });
    EXPECT_FALSE(achievementUnlocked("ACH_HELIOHITS"));
}

// Beaten in any later phase, he burns out at once and goes, rather than hanging in the arena for good.
TEST(Zevuv, GoesAfterAKOInALaterPhase) {
    ZevuvDuel fight;
    oZevuv& zevuv = readyForHim(fight);
    const Ref<oZevuv> him = zevuv;
    zevuv.phase = BOSS_PHASE_TWO;
    zevuv.HP = 0;
    fight.runUntil([&] { return !him; }, 600);
    EXPECT_FALSE(him);
}

// What his moves leave goes with them: the thrown staff once he is out of his move, the lances and the giant staves
// with his next choice.
TEST(Zevuv, ClearsWhatHisMovesLeave) {
    ZevuvDuel fight;
    oZevuv& zevuv = readyForHim(fight);
    fight.provoke(VDH_ATK_Boomerang, 200);
    fight.runUntil([] { return any<oZevuvStaffSpin>(); }, 200);
    zevuv.stunTime = 30;
    zevuv.state = ENEMY_STATE_HIT;
    fight.run(2);
    EXPECT_FALSE(any<oZevuvStaffSpin>());

    zevuv.stunTime = 0;
    zevuv.state = ENEMY_STATE_FREE;
    fight.run(2);
    spawn<oZevuvBigStaff>(zevuv.x, zevuv.y);
    spawn<oZevuvStaffExtend>(zevuv.x, zevuv.y);
    choose(zevuv);
    EXPECT_FALSE(any<oZevuvBigStaff>());
    EXPECT_FALSE(any<oZevuvStaffExtend>());
}

// A giant staff that lands bounces a Pyxa who stands on the ground 7 px a frame up off it and holds her for 5 frames;
// one who is in the air it leaves alone.
TEST(Zevuv, GiantStaffBouncesAPlayerOnTheGround) {
    for (const bool standing : {true, false}) {
        SCOPED_TRACE(standing);
        ZevuvDuel fight;
        readyForHim(fight);
        oPlayer& pyxa = player();
        if (!standing) {
            pyxa.y -= 96;
            pyxa.onGround = false;
        }
        auto& staff = spawn<oZevuvBigStaff>(pyxa.x + 192, ZevuvDuel::floor - 300);
        staff.cutscene = staff.active = true;
        staff.landingY = ZevuvDuel::floor;
        pyxa.noControlFrames = 0;
        fight.runUntil([&] { return !staff.active; }, 60);
        EXPECT_EQ(pyxa.noControlFrames, standing ? 5 : 0);
        if (standing) {
            EXPECT_EQ(pyxa.velY, -7);
            EXPECT_FALSE(pyxa.onGround);
        }
    }
}

// His giant staves hang over the top of his box and fall onto its floor, wherever his room puts the box: on the bridge
// and in a box higher up.
TEST(Zevuv, GiantStavesFallOntoTheFloorOfHisBox) {
    for (const int lower : {0, -160}) {
        SCOPED_TRACE(lower);
        ZevuvDuel fight;
        oZevuv& zevuv = readyForHim(fight);
        setEnemyArenaCoords(zevuv, zevuv.arenaLeft, zevuv.arenaRight, zevuv.arenaMidX, 440 + lower, 208 + lower,
                            304 + lower);
        fight.provoke(VDH_ATK_Huge, 100);
        Real highest = 1e9, lowest = -1e9;
        fight.sitOutAttack([&] {
            for (const oZevuvBigStaff& staff : each<oZevuvBigStaff>()) {
                highest = std::min(highest, staff.y);
                lowest = std::max(lowest, staff.y);
            }
        });
        EXPECT_LT(highest, zevuv.arenaTopY);
        EXPECT_EQ(lowest, zevuv.arenaGroundY + 40);
    }
}

// The thrown staff, struck, stops hurting and flies home, and his boomerang ends in the recovery as usual.
TEST(Zevuv, StruckStaffFliesHome) {
    ZevuvDuel fight;
    oZevuv& zevuv = readyForHim(fight);
    fight.provoke(VDH_ATK_Boomerang, 200);
    fight.runUntil([] { return any<oZevuvStaffSpin>() && the<oZevuvStaffSpin>().active; }, 200);
    fight.run(8);
    oZevuvStaffSpin& staff = the<oZevuvStaffSpin>();
    staff.parriedThisFrame = true;
    fight.run();
    EXPECT_EQ(staff.attackDamage, 0);
    fight.runUntil([&] { return zevuv.attackScript == VDH_ATK_Fake; }, 120);
    EXPECT_FALSE(any<oZevuvStaffSpin>());
}

// A thrown staff that never comes home ends his boomerang 180 frames into its second half, its blink included.
TEST(Zevuv, BoomerangEndsByItselfWhenTheStaffStaysOut) {
    ZevuvDuel fight;
    oZevuv& zevuv = readyForHim(fight);
    fight.provoke(VDH_ATK_Boomerang, 200);
    fight.runUntil([] { return any<oZevuvStaffSpin>(); }, 200);
    the<oZevuvStaffSpin>().maxOscFrames = 1e9;  // it hangs where it is
    fight.runUntil([&] { return zevuv.ammo > 0; }, 200);
    const int secondHalf = fight.runUntil([&] { return zevuv.state != ENEMY_STATE_ATTACK; }, 400);
    EXPECT_EQ(secondHalf, 181);
    EXPECT_EQ(zevuv.state, ENEMY_STATE_FREE);
}

// A hitstop of more than two frames stops the bridge under the fight; a shorter one, or a pause, leaves it running.
TEST(Zevuv, StopsTheBridgeOnlyForALongHitstop) {
    ZevuvDuel fight;
    readyForHim(fight);
    Layer& bridge = *findLayer("Bridge");
    EXPECT_EQ(bridge.speedX, -30);
    globals().hitstopFrames = 2;
    fight.run();
    EXPECT_EQ(bridge.speedX, -30);
    globals().hitstopFrames = 5;
    fight.run();
    EXPECT_EQ(bridge.speedX, 0);
}

// --- The wave and the beam ---

// Catching up, the wave keeps Pyxa within about its lead, which each stress trigger halves; switched off, it stays
// where it is, and still knocks out an enemy that walks into it.
TEST(LunarWave, KeepsUpWithAPlayerWhoRunsAhead) {
    std::string bridge(250, '.');
    bridge[1] = 'w';
    bridge[7] = 'P';
    TestWorld world("\n" + std::string(250, '.') + "\n" + bridge + "\n" + std::string(250, '#'),
                    {.placed = {{'w', kind<oLunarWave>}}});
    oLunarWave& wave = the<oLunarWave>();
    wave.expSpeed = 19.5;
    wave.dist = true;
    wave.active = true;
    oPlayer& pyxa = player();
    const auto lead = [&] { return pyxa.x - wave.box().right; };

    for (const Real allowed : {416, 208}) {
        pyxa.x = wave.box().right + 1600;
        world.run(30);
        EXPECT_LE(lead(), allowed + 60) << allowed.value();
        stopSound(snLDMDashMove);
        spawn<trigLunarWaveStress>(pyxa.x, pyxa.y).scaleX = 20;
        world.run();
        EXPECT_TRUE(soundIsPlaying(snLDMDashMove)) << "the wave surges";
        EXPECT_FALSE(any<trigLunarWaveStress>());
    }
    EXPECT_EQ(wave.maxDist, 104);

    wave.active = false;
    world.run(60);
    pyxa.x = wave.box().right + 300;
    const Real length = wave.scaleX;
    const Ref<oEnemy> enemy = spawn<oEnemy>(wave.box().right - 16, wave.y);
    world.run(20);
    EXPECT_EQ(wave.scaleX, length);
    EXPECT_TRUE(!enemy || enemy->HP <= 0);
    EXPECT_EQ(wave.damage, 2);
}

// Touching the beam burns two nodes every four frames, down to none and no further; after its three seconds it thins
// away.
TEST(VoidBeam, DrainsNodesEveryFourFrames) {
    TestWorld world(R"(
        ..........
        ..P.......
        ##########)");
    oPlayer& pyxa = player();
    pyxa.recoveryFrames = 9999;  // it also hurts, which is not what this is about
    auto& beam = spawn<oVoidBeam>(pyxa.x - 100, pyxa.y);
    beam.baseSize = 2;
    world.run(12);
    ASSERT_EQ(beam.ySize, 2);

    pyxa.nodes = 9;
    world.run(8);
    EXPECT_EQ(pyxa.nodes, 5);
    world.run(40);
    EXPECT_EQ(pyxa.nodes, 0);

    world.run(200);
    EXPECT_FALSE(any<oVoidBeam>());
}

}  // namespace
}  // namespace qp
