// The Sky Fleet, the Nitra District's third act: what a clear by the autopilot would not miss if it were gone.
#include "art/pyxa/poses.h"
#include "core/camera/camera.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/talk.h"
#include "dialogue/textbox.h"
#include "drive/autopilot/protection.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/rail_cannon.h"
#include "progress/modes.h"
#include "rivals/zavo/scene_actor.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "stage/hazards/beams.h"
#include "support/autoplay.h"

namespace qp {
namespace {

using enum Room;

constexpr Real tenderX = 24576, tenderY = 3640;      // the checkpoint before the super rail cannon
constexpr Real lastDeckX = 50624, lastDeckY = 2840;  // the one before the last fight

const oArena& lastFight() { return *touching<oArena>(Probe::point(52200, 2800)); }

// Only the story ends the last fight with Zavo's chase; only the quick attack does without the super rail cannon,
// and runs the escorts' decks below its lane instead.
TEST(SkyFleet, TheChaseIsTheStorysAndTheSuperCannonIsAbsentOnlyInTheQuickAttack) {
    struct Case {
        GameMode mode;
        bool chase, superCannon;
    };
    for (const Case& c : {Case{GAME_MODE_STORY, true, true}, Case{GAME_MODE_STAGE_RUSH, false, true},
                          Case{GAME_MODE_QUICK_ATK, false, false}}) {
        SCOPED_TRACE(c.mode);
        TestWorld world(windAct3, {.beforeRoom = [&] { game().gameMode = c.mode; }, .settled = false});
        EXPECT_EQ(lastFight().endScript == Script<>{CUT_ND3_1}, c.chase);
        EXPECT_EQ(any<oRailCannon>(), c.superCannon);
        if (const oRailCannon* launcher = first<oRailCannon>())
            EXPECT_TRUE(launcher->autoFire && launcher->superFireTest);
    }
}

// Outside the story nobody comes for her: the last fight over, she drops off the escort's stern down to the goal.
TEST(SkyFleet, OutsideTheStoryTheLastFightEndsAndSheDropsDownToTheGoal) {
    TestWorld world(windAct3, {.beforeRoom = [] {
                        game().gameMode = GAME_MODE_STAGE_RUSH;
                        setCheckpoint(lastDeckX, lastDeckY);
                    }});
    bool chased = false;
    EXPECT_TRUE(playUntil(
        world,
        [&] {
            chased |= any<oZavo_A3>() || cutsceneIsActive();
            return false;
        },
        3000));
    EXPECT_TRUE(player().atGoal);
    EXPECT_FALSE(chased);
}

// The super rail cannon fires her over the escorts and the jet takes her on, free to leave the view; without it, in
// the quick attack, she runs off the tender's tower onto the escorts' decks, whose cannons throw her on to the same
// jet.
TEST(SkyFleet, TheSuperJetAndTheWayOnFootBothLeadOntoTheJet) {
    constexpr Real towerX = 28600, towerY = 3170;
    for (const GameMode mode : {GAME_MODE_STORY, GAME_MODE_QUICK_ATK}) {
        SCOPED_TRACE(mode);
        TestWorld world(windAct3, {.beforeRoom = [&] {
                            game().gameMode = mode;
                            setCheckpoint(tenderX, tenderY);
                        }});
        player().x = towerX;
        player().y = towerY;
        world.hold(Key::Right);
        bool superJet = false;
        world.runUntil(
            [&] {
                drive::protect(player());
                superJet |= inGimmick(player(), PlayerGimmick_SuperJet);
                return inGimmick(player(), PlayerGimmick_Jet);
            },
            1200);
        EXPECT_TRUE(inGimmick(player(), PlayerGimmick_Jet));
        EXPECT_EQ(superJet, mode == GAME_MODE_STORY);
        EXPECT_FALSE(player().jetForceOnscreen);
    }
}

// The autopilot takes that way on foot too, by the legs of the route that hold only in the quick attack.
TEST(SkyFleet, TheQuickAttackIsPlayedByTheWayOnFootToTheGoal) {
    TestWorld world(windAct3, {.beforeRoom = [] {
                        game().gameMode = GAME_MODE_QUICK_ATK;
                        setCheckpoint(tenderX, tenderY);
                    }});
    bool superJet = false;
    const auto noteTheRide = [&] {
        superJet |= inGimmick(player(), PlayerGimmick_SuperJet);
        return false;
    };
    EXPECT_TRUE(playUntil(world, noteTheRide, 20000));
    EXPECT_FALSE(superJet);
}

// Won in the story, the last fight brings Zavo down out of the sky, in a view wide enough to see her come, which closes
// in only with her catch. The catch takes even the hyper form out of its flight; once she has had her say and gone, a
// laser from her fleet knocks Pyxa into a tumble that ends on the goal.
TEST(SkyFleet, ZavoCatchesHerAndALaserKnocksHerDownOntoTheGoal) {
    TestWorld world(windAct3, {.beforeRoom = [] { setCheckpoint(lastDeckX, lastDeckY); }});
    ASSERT_TRUE(playUntil(
        world, [] { return cutscene().cutsceneScript == Script<>{CUT_ND3_1}; }, 6000));
    player().form = PLAYER_FORM_HYPER;
    player().hyperFlight = true;

    world.runUntil([] { return cutscene().cutsceneFrames >= 60; }, 100);
    EXPECT_GT(camera().zoom, oCamera::defaultZoom) << "wide while she swoops in";
    world.runUntil(textboxIsOpen, 200);
    EXPECT_EQ(camera().zoom, oCamera::defaultZoom);
    EXPECT_TRUE(any<oZavo_A3>());
    EXPECT_EQ(player().form, PLAYER_FORM_BASE);
    EXPECT_FALSE(player().hyperFlight);
    EXPECT_TRUE(inGimmick(player(), PlayerGimmick_GenericFreezeState));

    const Real caughtX = player().x, caughtY = player().y, health = player().HP;
    readUntil(world, [] { return any<oNitraLaser>(); });
    world.run(30);
    EXPECT_EQ(player().HP, health);  // the laser knocks her away, but does her no harm
    EXPECT_FALSE(any<oZavo_A3>());   // gone in her beam
    EXPECT_EQ(player().sprite, sPyxaTumble);
    EXPECT_GT(player().x, caughtX + 200);
    EXPECT_GT(player().y, caughtY + 100);

    readUntil(world, [] { return player().atGoal; });
    EXPECT_NE(player().sprite, sPyxaTumble);
    EXPECT_LT(abs(player().x - the<oGoal>().x), 64);
}

// Until the laser fires, the chase can be skipped, and that too puts her on the goal.
TEST(SkyFleet, SkippingTheChasePutsHerOnTheGoal) {
    TestWorld world(windAct3, {.beforeRoom = [] { setCheckpoint(lastDeckX, lastDeckY); }});
    ASSERT_TRUE(playUntil(
        world, [] { return cutscene().cutsceneScript == Script<>{CUT_ND3_1}; }, 6000));
    world.run(5);
    skipUntil(world, [] { return player().atGoal; });
    EXPECT_TRUE(player().atGoal);
    EXPECT_FALSE(any<oNitraLaser>());
}

}  // namespace
}  // namespace qp
