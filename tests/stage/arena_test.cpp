/*
 * Plays the arenas and enemy spawners through in a small yard, mostly by walking the player in and
 * counting frames until something happens. An arena that she enters first sets itself up, then
 * becomes active, shuts its walls and gates and feeds its waves, and it is done once no enemies
 * are left. Its start and end scripts report through a global counter. Boss arenas are followed by
 * ear: the tune that is playing shows which part of the fight has been reached.
 */
#include "stage/arena/arena.h"

#include "art/stage/arena.h"
#include "core/camera/camera.h"
#include "dialogue/cutins/boss_intro.h"
#include "dialogue/cutscene.h"
#include "gimmicks/pickups/node.h"
#include "music/tunes.h"
#include "stage/arena/delayer.h"
#include "stage/arena/walls.h"
#include "stage/arena/wave_spawner.h"
#include "stage/spawners.h"
#include "stage/yard.h"
#include "support/drawn.h"
#include "support/fight.h"

namespace qp {
namespace {

// Stands still, and falls to one jab.
struct Skittle : PlainEnemy {
    void create() override {
        // Comes first, so that the empty move script and the tiny health replace whatever it sets.
        PlainEnemy::create();
        moveScript = {};
        setHealth(*this, 0.1);
    }
};
struct OtherSkittle : Skittle {};

struct Calls {
    int started = 0, ended = 0;
};

oArena& countingArena(Yard& yard) {
    oArena& arena = yard.span<oArena>(256, 768);
    arena.postStartScript = [] { ++global<Calls>().started; };
    arena.endScript = [] { ++global<Calls>().ended; };
    return arena;
}

TEST(Arena, ClosesFeedsItsWavesInOrderOpensAndEnds) {
    Yard yard;
    const Ref<oArena> arena = countingArena(yard);
    const Ref<oArenaWall> wall = yard.span<oArenaWall>(256, 288);
    oArenaGate& gate = yard.stand<oArenaGate>(752);
    // The list is used from its back: Skittle, then OtherSkittle. The empty entry between them
    // spawns nothing and is left out of numberEnemiesLeft, which starts at 2.
    yard.stand<spawn_wave>(440).enemySpawnList = {kind<OtherSkittle>, Kind{}, kind<Skittle>};
    yard.stand<spawn_noArena>(700);
    yard.run(60);
    EXPECT_FALSE(any<class_enemy>() || wall->solid || gate.solid);

    yard.walkRightUntil([&] { return arena->init; });
    EXPECT_FALSE(arena->active) << "she is still in the doorway";
    EXPECT_EQ(arena->numberEnemiesLeft, 2);
    yard.walkTo(380);
    EXPECT_TRUE(wall->solid && gate.solid);

    for (const Kind expected : {kind<Skittle>, kind<OtherSkittle>}) {
        yard.runUntil(any<class_enemy>);
        EXPECT_EQ(Kind::of(the<class_enemy>()), expected);
        // Long enough for a further spawn to show if the next entry did not wait for this enemy to
        // fall.
        yard.run(90);
        EXPECT_EQ(countOf<class_enemy>(), 1);
        EXPECT_FALSE(arena->done || any<oNode>());
        player().x = the<class_enemy>().x - 40;
        yard.punchUntil([] { return !any<class_enemy>(); });
        // What the fallen enemy dropped must be gone before the next pass expects to find no
        // nodes.
        destroyAll<oNode>();
    }

    yard.runUntil([&] { return arena->done; }, 5);
    EXPECT_FALSE(wall->solid || gate.solid);
    EXPECT_EQ(yard.runUntil([&] { return !arena; }), 14);
    EXPECT_FALSE(wall);
    EXPECT_EQ(global<Calls>().started, 1);
    EXPECT_EQ(global<Calls>().ended, 1);
    yard.runUntil([] { return !any<spawn_noArena>(); });
    EXPECT_FALSE(gate.solid);
}

TEST(Arena, ASpawnerWithAListHasAsManySpawnsLeftAsTheListHasEntries) {
    Yard yard;
    spawn_wave& spawner = yard.stand<spawn_wave>(440);
    spawner.enemySpawnList = {kind<Skittle>, Kind{}, kind<Skittle>, kind<Skittle>, kind<Skittle>};
    yard.run();
    EXPECT_EQ(spawner.spawnsLeft, 5);
    yard.runUntil(any<class_enemy>);
    // One of five entries has been used. Four remain, and one of those is empty, so three real
    // spawns are left.
    EXPECT_EQ(std::pair(spawner.spawnsLeft, spawner.trueSpawnsLeft()), std::pair(4, 3));
}

TEST(Arena, HoldsItsEnemiesWhileSheIsAway) {
    Yard yard;
    oArena& arena = countingArena(yard);
    auto& enemy = yard.stand<PlainEnemy>(600);
    yard.run(200);
    EXPECT_EQ(enemy.x, 600);

    yard.walkTo(300);
    yard.runUntil([&] { return enemy.x != 600; });
    player().x = 100;
    yard.run(5);
    EXPECT_FALSE(arena.active);
}

TEST(Arena, AGateCanOpenEarlyButNotInTheFirstSecond) {
    Yard yard;
    oArena& arena = countingArena(yard);
    oArenaGate& gate = yard.stand<oArenaGate>(752);
    // One enemy is already few enough when the gate shuts, so the 59 frames measured below are
    // purely the minimum time.
    gate.unlocksWhenEnemiesAt = 1;
    yard.stand<Skittle>(600);
    yard.walkRightUntil([&]() -> bool { return gate.solid; });
    EXPECT_EQ(yard.runUntil([&] { return !gate.solid; }), 59);
    EXPECT_TRUE(arena.active && !arena.done);
}

TEST(Arena, PointsHerToTheEnemiesThatSheCannotSee) {
    constexpr Real top = -2000;
    Yard yard;
    oArena& arena = yard.span<oArena>(64, 990);
    arena.y = (top + Yard::floorY) / 2;
    // Scale 1 is 32 pixels high, so this stretches the arena from top to the floor around the
    // middle set above.
    arena.scaleY = (Yard::floorY - top) / 32;
    arena.showArenaStats = true;
    spawn(findKind("game_arena"), 0, 0);
    yard.stand<Skittle>(600);
    for (const bool exempt : {false, true}) {
        // The bool counts as 0 or 1: the enemy that should get a pointer is at 400, the exempt one
        // at 700.
        Skittle& faraway = spawn<Skittle>(400 + 300 * exempt, top + 200);
        faraway.grav = faraway.baseGrav = 0;
        faraway.offscreenOverride = exempt;
    }
    camera().zoom = camera().currentZoom = 0.5;
    yard.walkRightUntil([&] { return arena.active; });
    yard.run();

    const std::vector<DrawnSprite> pointers = drawnSprites(sArenaPointer);
    ASSERT_EQ(pointers.size(), 1u) << "for the one that is out of sight and not exempt";
    const Transform& at = pointers[0].transform;
    // The pointer sits on a circle of 88 pixels around her, and above her, as the enemy hangs high
    // up.
    EXPECT_NEAR(std::hypot(at.x - player().x.value(), at.y - player().y.value()), 88, 0.5);
    EXPECT_LT(at.y, player().y);
}

TEST(Arena, ClearsItselfInAStageRush) {
    Yard yard;
    game().gameMode = GAME_MODE_STAGE_RUSH;
    const Ref<oArena> arena = countingArena(yard);
    yard.stand<Skittle>(600);
    yard.stand<spawn_wave>(500);
    yard.stand<oBossArenaDelayer>(400);
    yard.walkRightUntil([&] { return !arena; });
    // The arena goes without having started, though an enemy, a spawner and a delayer were set up
    // in it; only the end script runs.
    EXPECT_EQ(global<Calls>().started, 0);
    EXPECT_EQ(global<Calls>().ended, 1);
}

TEST(Arena, StartsAfterItsSceneOrAtOnceIfItNamesNone) {
    for (const bool hasScene : {true, false}) {
        Yard yard;
        oArena& arena = countingArena(yard);
        yard.stand<oBossArenaDelayer>(600);
        arena.arenaPreCutscene = true;
        // What the scene does is of no matter, only whether there is one: without it,
        // arenaPreCutscene alone must not hold back the start script.
        if (hasScene) arena.arenaPreCutsceneScript = [] {};
        yard.walkRightUntil([&] { return arena.init; });
        EXPECT_EQ(cutscene().cutsceneActive, hasScene);
        EXPECT_EQ(global<Calls>().started, hasScene ? 0 : 1);
    }
}

TEST(Arena, ABossGetsAWarningACardAndATuneForEachPhase) {
    Yard yard;
    oArena& arena = countingArena(yard);
    auto& boss = yard.stand<Skittle>(700);
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = boss;

    yard.walkRightUntil([] { return soundIsPlaying(mBossPreIntro); });
    yard.run(60);
    EXPECT_TRUE(boss.bossBarHold && player().noControlFrames > 0);
    yard.runUntil([] { return soundIsPlaying(mBossIntro1); }, 180);
    EXPECT_TRUE(any<oBossIntro>() && game().cutsceneSkip && !boss.bossBarHold);
    yard.runUntil([] { return soundIsPlaying(mBossPhase1); }, 900);

    // The test steps the phases by hand, as the boss has no move script. The switch silences the
    // first tune, and phase two brings the interlude before the second.
    boss.phase = BOSS_PHASE_SWITCH;
    yard.runUntil([] { return !soundIsPlaying(mBossPhase1); });
    boss.phase = BOSS_PHASE_TWO;
    yard.runUntil([] { return soundIsPlaying(mBossInter); });
    yard.runUntil([] { return soundIsPlaying(mBossPhase2); });
    EXPECT_FALSE(soundIsPlaying(mBossInter));
}

// A boss named by its kind that sleeps out of view as the warning ends still has its bar shown once it wakes.
TEST(Arena, TheWarningGivesBackTheBarOfABossThatSleptThroughItsEnd) {
    Yard yard;
    oArena& arena = countingArena(yard);
    auto& boss = yard.stand<Skittle>(700);
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<Skittle>;

    yard.walkRightUntil([] { return soundIsPlaying(mBossPreIntro); });
    yard.run(10);
    ASSERT_TRUE(boss.bossBarHold);
    for (int frame = 0; frame < 300 && !soundIsPlaying(mBossIntro1); ++frame) {
        // Repeated before each frame, since the boss may be woken again while the frame runs.
        deactivate(boss);
        yard.run();
    }
    activate(boss);
    EXPECT_TRUE(arena.bossCutsceneDone);
    EXPECT_FALSE(boss.bossBarHold);
}

TEST(Arena, ALevelBossPlaysOnIntoThePinchAndGivesTheStageItsTuneBack) {
    Yard yard;
    playMusic(the<game_sound>().mainBGM = mEastHighway);
    game().cutsceneSkip = true;
    oArena& arena = countingArena(yard);
    auto& boss = yard.stand<Skittle>(700);
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<Skittle>;

    yard.walkRightUntil([] { return soundIsPlaying(mLevelBoss); });
    boss.phase = BOSS_PHASE_PINCH;
    yard.runUntil([] { return soundIsPlaying(mPinch); });
    // The voice belongs to this one start of the tune, so it tells playing on from starting
    // afresh, which soundIsPlaying(mPinch) could not.
    const Voice newest = global<Mixer>().channels.back().voice;
    yard.run(30);
    EXPECT_TRUE(soundIsPlaying(newest)) << "the tune was started again";
    EXPECT_FALSE(any<oBossIntro>() || soundIsPlaying(mLevelBoss));

    destroy(boss);
    yard.runUntil([] { return soundIsPlaying(mEastHighway); });
    EXPECT_FALSE(soundIsPlaying(mPinch));
}

TEST(TimedSpawners, FallIntoStepUnderATriggerAndWaitForAFreeSpot) {
    Yard yard;
    yard.span<trigSpawnTimer>(64, 900);
    for (const auto& [x, delay] : {std::pair{500, 100}, {700, 40}}) {
        auto& spawner = spawn<spawn_timer>(x, Yard::floorY - 32);
        spawner.enemyToSpawn = kind<Skittle>;
        spawner.spawnDelay = delay;
    }
    // The trigger puts both spawners on the shorter delay, 40, and they fire together on frame 41;
    // alone, the first would take about 100.
    EXPECT_EQ(yard.runUntil(any<Skittle>), 41);
    EXPECT_EQ(countOf<Skittle>(), 2);
    yard.run(300);
    EXPECT_EQ(countOf<Skittle>(), 2);
    destroyAll<Skittle>();
    // The timers ran out long ago and only the occupied spots held them back, so one frame is
    // enough.
    yard.run();
    EXPECT_EQ(countOf<Skittle>(), 2);
}

TEST(TimedSpawners, WaitForTheirArenaAndThenForgetHowFarAwaySheIs) {
    Yard yard;
    yard.span<oArena>(256, 768);
    auto& spawner = yard.stand<spawn_timer>(600);
    spawner.enemyToSpawn = kind<Skittle>;
    spawner.spawnDelay = 10;
    yard.run(100);
    EXPECT_EQ(spawner.spawnDelay, 10) << "the arena has not started";
    yard.walkTo(300);
    yard.runUntil(any<Skittle>, 30);
    EXPECT_EQ(spawner.spawnRange, 31968);
}

}  // namespace
}  // namespace qp
