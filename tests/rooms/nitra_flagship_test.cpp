// The Nitra Flagship's own story: how it lets her in, and Zavo's fight on its bridge in each way it can begin.
#include "core/game.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/textbox.h"
#include "player/player.h"
#include "progress/modes.h"
#include "rivals/zavo/zavo.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint_record.h"
#include "support/autoplay.h"
#include "support/fixture.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// Before her bridge, where the boss checkpoint stands.
constexpr Real bridgeX = 59960, bridgeFloor = 5378;

oArena& firstArena() { return *touching<oArena>(Probe::point(60480, 5300)); }

// The fight in the cargo hold is fought in every mode but the stage rushes, where it clears itself.
TEST(NitraFlagship, TheHoldsFightClearsItselfOnlyInTheStageRushes) {
    for (const GameMode mode :
         {GAME_MODE_STORY, GAME_MODE_QUICK_ATK, GAME_MODE_STAGE_RUSH, GAME_MODE_STAGE_RUSH_PURE}) {
        SCOPED_TRACE(mode);
        TestWorld world(Room::windAct4, {.beforeRoom = [&] { game().gameMode = mode; }, .settled = false});
        const oArena* hold = touching<oArena>(Probe::point(47000, 5200));
        ASSERT_TRUE(hold);
        EXPECT_EQ(hold->altModeDestroy, isStageRush());
    }
}

// Until her entrance has played in this visit, Zavo waits unseen at the middle of her box and the first arena opens
// with it; after it, and in a boss rush, she stands where she is placed and the arena starts at once. Only a fresh
// attempt is run aboard.
TEST(NitraFlagship, ZavosArenaOpensWithHerEntranceOnlyUntilItHasPlayed) {
    struct Case {
        const char* name;
        bool entranceShown, checkpoint;
        GameMode mode;
        bool entrance, runsAboard;
    };
    for (const Case& c : {Case{"fresh", false, false, GAME_MODE_STORY, true, true},
                          Case{"after her entrance", true, true, GAME_MODE_STORY, false, false},
                          Case{"restart before it", false, true, GAME_MODE_STORY, true, false},
                          Case{"boss rush", false, false, GAME_MODE_BOSS_RUSH, false, true}}) {
        SCOPED_TRACE(c.name);
        TestWorld world(Room::windAct4, {.beforeRoom =
                                             [&] {
                                                 setGameMode(c.mode);
                                                 game().cutsceneSkip = c.entranceShown;
                                                 if (c.checkpoint) setCheckpoint(bridgeX, bridgeFloor);
                                             },
                                         .settled = false});
        const oArena& arena = firstArena();
        const oZavo& zavo = the<oZavo>();
        EXPECT_EQ(arena.type, ARENA_TYPE_BOSS);
        EXPECT_EQ(arena.boss.get(), &zavo);
        EXPECT_EQ(arena.arenaPreCutscene, c.entrance);
        EXPECT_EQ(zavo.opacity, c.entrance ? 0 : 1);
        EXPECT_EQ(zavo.y, c.entrance ? zavo.firstBox.arenaMidY : zavo.yStart);
        EXPECT_EQ(player().forceRun, c.runsAboard);
    }
}

// From the boss checkpoint, through her entrance, both arenas and her farewell, on to the goal; and losing in her
// second arena starts her fight again there, with her at once.
TEST(NitraFlagship, HerFightIsFoughtToTheGoalAndARetryAfterHerSwitchStartsInTheSecondArena) {
    TestWorld world(Room::windAct4, {.beforeRoom = [] { setCheckpoint(bridgeX, bridgeFloor); }});
    ASSERT_NO_FATAL_FAILURE(loseInTheSecondArenaAndRetryToTheGoal<oZavo>(world, [] { return player().y < 4300; }));
    for (const oArena& arena : each<oArena>()) EXPECT_NE(arena.type, ARENA_TYPE_BOSS);
}

// In a boss rush her last KO leads on to the next stage of the run.
TEST(NitraFlagship, ABossRushLeadsOnAfterZavo) {
    static constexpr Room run[] = {Room::windAct4, Room::training_room};
    TestWorld world(Room::windAct4, {.beforeRoom = [] {
                        game().gameMode = GAME_MODE_BOSS_RUSH;
                        game().modeStageList = run;
                    }});
    ASSERT_TRUE(playUntil(
        world, [] { return room() == Room::training_room; }, 20'000));
    EXPECT_EQ(game().modeStageIdx, 1);
}

// The gale over the foredeck yields only to a run. One who comes up the stairs at a walk finds a boost at the top that
// gives it back, and the dash key in view; she crosses, and sooner if she dashes as it shows.
TEST(NitraFlagship, GivesTheRunBackWhereTheGaleBeginsAndShowsTheDash) {
    constexpr Real galeStarts = 30944, galeEnds = 32288;
    const auto dashShown = [] {
        for (const oButtonPrompt& prompt : each<oButtonPrompt>()) {
            const bool inView = prompt.x > view().x && prompt.x < view().x + view().width && prompt.y > view().y &&
                                prompt.y < view().y + view().height;
            if (prompt.buttonK == bindings().k_dash && inView) return true;
        }
        return false;
    };
    std::array<int, 2> crossing{};
    for (const bool dashes : {false, true}) {
        SCOPED_TRACE(dashes ? "dashing" : "jumping");
        TestWorld world(Room::windAct4, {.beforeRoom = [] { setCheckpoint(30352, 5368); }});
        world.hold(Key::Right);
        world.runUntil(
            [&] {
                if (player().onGround) world.tap(bindings().k_jump2);
                return player().box().right >= galeStarts;
            },
            300);
        EXPECT_TRUE(dashShown());
        crossing[dashes] = world.runUntil(
            [&] {
                if (player().onGround) world.tap(dashes ? bindings().k_dash : bindings().k_jump2);
                return player().x > galeEnds;
            },
            900);
    }
    EXPECT_LT(crossing[true], crossing[false]);
}

}  // namespace
}  // namespace qp
