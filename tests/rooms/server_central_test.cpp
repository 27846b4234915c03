// Server Central's own story: how it lets her in, and Genevict's arena before Soma's fight.
#include "bosses/arenas.h"
#include "core/game.h"
#include "dialogue/cutins/boss_intro.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "enemies/reactions.h"
#include "gimmicks/platforms/shuttle.h"
#include "player/player.h"
#include "progress/modes.h"
#include "rivals/soma/genevict.h"
#include "rivals/soma/soma.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint_record.h"
#include "support/autoplay.h"
#include "support/fixture.h"
#include "ui/hp_bar.h"
#include "ui/hud/hud.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// Before the vault, where the boss checkpoint stands, and the foot of the drive shaft.
constexpr Real vaultX = 60200, vaultFloor = 8194;
constexpr Real shaftFootX = 43200, shaftFootY = 4066;

oArena& firstArena() { return *touching<oArena>(Probe::point(60768, 8100)); }

// Until a title card of this attempt has shown, Genevict holds the first arena and Soma waits hidden behind him; after
// it, and in the other modes, she is its boss from the start and he is gone. Only a fresh story attempt is fired in.
TEST(ServerCentral, TheFirstArenaChoosesBetweenGenevictAndSomaOnEveryEntry) {
    struct Case {
        const char* name;
        bool cardShown;
        GameMode mode;
        bool genevictHolds, firedIn;
    };
    for (const Case& c :
         {Case{"fresh", false, GAME_MODE_STORY, true, true}, Case{"after her card", true, GAME_MODE_STORY, false, true},
          Case{"boss rush", false, GAME_MODE_BOSS_RUSH, false, false}}) {
        SCOPED_TRACE(c.name);
        TestWorld world(Room::groundAct4, {.beforeRoom =
                                               [&] {
                                                   setGameMode(c.mode);
                                                   game().cutsceneSkip = c.cardShown;
                                               },
                                           .settled = false});
        const oArena& arena = firstArena();
        const oGenevict& genevict = the<oGenevict>();
        const oSoma& soma = the<oSoma>();
        EXPECT_EQ(arena.type, c.genevictHolds ? ARENA_TYPE_PLAIN : ARENA_TYPE_BOSS);
        EXPECT_EQ(arena.boss.get(), c.genevictHolds ? static_cast<const Instance*>(&genevict) : &soma);
        EXPECT_EQ(arena.arenaPreCutscene, c.genevictHolds);
        EXPECT_EQ(genevict.invisOverride, !c.genevictHolds);
        EXPECT_EQ(soma.opacity, c.genevictHolds ? 0 : 1);
        EXPECT_EQ(player().state == PLAYER_STATE_GIMMICK, c.firedIn);
    }
}

// He greets her, takes thirty blows, and steps aside; she steps out from behind him and the arena is hers, with her
// title card. A restart after it meets her at once.
TEST(ServerCentral, GenevictTakesThirtyBlowsAndHandsTheArenaToSoma) {
    TestWorld world(Room::groundAct4, {.beforeRoom = [] { setCheckpoint(vaultX, vaultFloor); }});
    oGenevict& genevict = the<oGenevict>();
    oSoma& soma = the<oSoma>();
    world.hold(Key::Right);
    world.runUntil([] { return cutscene().cutsceneActive; }, 300);
    world.release(Key::Right);
    world.readUntil([] { return !cutsceneIsActive(); }, 900);
    EXPECT_EQ(firstArena().type, ARENA_TYPE_PLAIN);
    EXPECT_EQ(soma.actionScript, EnemyScript{SOM_ACT_Invisible});

    // No bar shows meanwhile: he has none, and hers waits with her.
    bool barShown = false;
    const auto lookForBars = [&] {
        for (const oHPBar& bar : each<oHPBar>()) barShown |= bar.bossBar && bar.visible && !bar.invisOverride;
    };
    for (int frame = 0; frame < 180; ++frame) {
        world.run();
        lookForBars();
    }
    for (int blow = 0; blow < oGenevict::patience && genevict.phase == BOSS_PHASE_ONE; ++blow) {
        EnemyAttackReactions(genevict, 4, 0, 1, 0);
        world.runUntil([] { return !inHitstop(); }, 30);
        world.run();
        lookForBars();
    }
    EXPECT_FALSE(barShown);
    EXPECT_EQ(genevict.phase, BOSS_PHASE_TWO);
    world.readUntil([] { return !cutsceneIsActive(); }, 1500);
    EXPECT_TRUE(genevict.invisOverride);
    EXPECT_EQ(firstArena().type, ARENA_TYPE_BOSS);
    EXPECT_EQ(firstArena().boss.get(), &soma);
    EXPECT_EQ(soma.opacity, 1);
    EXPECT_NE(soma.actionScript, EnemyScript{SOM_ACT_Invisible});
    world.runUntil([] { return any<oBossIntro>(); }, 300);
    EXPECT_TRUE(game().cutsceneSkip);
}

// Genevict's opening, played by keys alone from the vault's checkpoint: he has no blow to deal nor to parry, so what it
// must show is that the keys wear him down, that she is handed the arena with her title card, and that afterwards the
// HUD is back, the timer runs and pausing works. A death before he steps aside meets him again, uncounted.
TEST(ServerCentral, GenevictsOpeningIsPlayedByKeysOnTwentySeeds) {
    const auto somaHoldsTheArena = [] { return firstArena().boss.get() == first<oSoma>(); };
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Fight fight(Room::groundAct4, {.beforeRoom = [] { setCheckpoint(vaultX, vaultFloor); }, .seed = seed},
                    kind<oGenevict>);
        if (seed == 1) {
            fight.fightUntil([] { return the<oGenevict>().hitsTaken >= 10; });
            ASSERT_EQ(the<oGenevict>().phase, BOSS_PHASE_ONE);
            player().HP = 0;
            fight.awaitNextRoom(2000);
            EXPECT_EQ(the<oGenevict>().hitsTaken, 0);
            EXPECT_FALSE(the<oGenevict>().invisOverride);
            EXPECT_EQ(firstArena().type, ARENA_TYPE_PLAIN);
        }
        bool sawTitleCard = false;
        fight.fightUntil([&] {
            sawTitleCard |= any<oBossIntro>();
            return sawTitleCard && somaHoldsTheArena() && !any<oBossIntro>() && !cutsceneIsActive();
        });
        EXPECT_TRUE(sawTitleCard);
        EXPECT_GE(the<oGenevict>().hitsTaken, oGenevict::patience);
        EXPECT_TRUE(the<oGenevict>().invisOverride);
        ASSERT_TRUE(somaHoldsTheArena());

        fight.run(30);
        EXPECT_FALSE(game().hideHUD);
        EXPECT_TRUE(the<oHUD>().visible);
        const Real time = the<oLevelTimer>().elapsedFrameTime;
        fight.run(10);
        EXPECT_GT(the<oLevelTimer>().elapsedFrameTime, time);
        fight.tap(Key::Escape);
        fight.run(10);
        EXPECT_TRUE(game().paused);
    }
}

// Where the drive shaft's lift stops, a platform stands only for a restart from the checkpoint there.
TEST(ServerCentral, TheShaftsFootHasAPlatformOnlyForARestartFromItsCheckpoint) {
    for (const bool there : {false, true}) {
        SCOPED_TRACE(there);
        TestWorld world(Room::groundAct4, {.beforeRoom = [=] {
                            if (there) setCheckpoint(shaftFootX, shaftFootY);
                        }});
        int platforms = 0;
        for (const oElevator& lift : each<oElevator>()) platforms += lift.stopped;
        EXPECT_EQ(platforms, there ? 1 : 0);
        if (!there) continue;
        world.run(60);
        EXPECT_NEAR(player().y.value(), shaftFootY.value(), 4) << "she stands on it";
    }
}

// Losing in her second arena starts her fight again there: once more through to her farewell, and on to the goal.
TEST(ServerCentral, ARetryAfterHerSwitchIsFoughtToTheGoal) {
    TestWorld world(Room::groundAct4, {.beforeRoom = [] { setCheckpoint(vaultX, vaultFloor); }});
    ASSERT_NO_FATAL_FAILURE(loseInTheSecondArenaAndRetryToTheGoal<oSoma>(world, [] { return player().y < 6500; }));
    EXPECT_FALSE(any<oGenevict>());
}

// In a boss rush the stage opens without its launch, in the quarry pit, and the spring there is the way up; the fight
// is Soma's from the start, and her last KO leads on to the next stage of the run.
TEST(ServerCentral, ABossRushClimbsOutOfThePitAndLeadsOnAfterSoma) {
    static constexpr Room run[] = {Room::groundAct4, Room::training_room};
    TestWorld world(Room::groundAct4, {.beforeRoom = [] {
                        game().gameMode = GAME_MODE_BOSS_RUSH;
                        game().modeStageList = run;
                    }});
    EXPECT_NE(player().state, PLAYER_STATE_GIMMICK);
    EXPECT_TRUE(the<oGenevict>().invisOverride);
    ASSERT_TRUE(playUntil(
        world, [] { return room() == Room::training_room; }, 20'000));
    EXPECT_EQ(game().modeStageIdx, 1);
}

}  // namespace
}  // namespace qp
