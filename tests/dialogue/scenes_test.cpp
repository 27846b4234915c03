/*
 * Plays whole story scenes and checks the state they leave behind. A scene is a step function
 * driven by sceneFrame; the first tests use two tiny ones to pin down skipping and splash
 * pictures. The Scene tests then run real scenes twice, once read and once skipped, and expect
 * both ways to end in a playable game. Getting there takes a fixed order: wait until she stands
 * free, move her to the trigger, wait for the box, then play on. The last tests cover pranks, the
 * pod and beams.
 */
#include "dialogue/scenes/scenes.h"

#include "art/dialogue/cast.h"
#include "art/dialogue/splashes.h"
#include "bosses/bastion/clone.h"
#include "core/camera/triggers.h"
#include "dialogue/cast/actors.h"
#include "dialogue/cast/npc.h"
#include "dialogue/talk.h"
#include "dialogue/triggers.h"
#include "progress/achievements.h"
#include "progress/records.h"
#include "stage/goal.h"
#include "stage/props/bastion_hold.h"
#include "support/drawn.h"

namespace qp {
namespace {

// Has no end of its own: it goes on until the skip runs cutsceneDeactivate.
void endlessStep() { sceneFrame(endlessStep, cutsceneDeactivate); }
void talkativeStep() {
    const Real t = sceneFrame(talkativeStep);
    if (t == 5) start_dialogue(cutscene(), "CUT_TestD1");
    // The clock waits at 8 while the talk is open, so the end at 10 cannot come before the box is
    // closed.
    holdSceneAt(8);
    if (t == 10) cutsceneDeactivate();
}

TEST(SceneRunner, SkipsOnThe41stFrameOfHoldingStart) {
    TestWorld world(smallStage);
    endlessStep();
    world.run();
    world.hold(startKey);
    world.runUntil([] { return cutscene().key_start_hold; });
    // The frame on which the hold is first noticed is the first of the 41, and runUntil counts
    // from the one after.
    EXPECT_EQ(1 + world.runUntil(sceneIsOver), 41);
}

TEST(SceneRunner, OutsideStoryModeNoSceneHoldsTheGameUp) {
    for (const auto step : {endlessStep, talkativeStep}) {
        TestWorld world(smallStage);
        // The mode is set before the first step, so the scene meets it from its start.
        game().gameMode = GAME_MODE_STAGE_RUSH;
        step();
        // The endless scene can only end by being skipped, so it gets 2 frames. The other may run
        // out its few steps, but its talk must not hold it.
        EXPECT_LE(world.runUntil(sceneIsOver), step == endlessStep ? 2 : 30);
    }
}

TEST(SceneRunner, ASplashFadesItsPictureOutBeforeItsFillAndLeavesNoSettingBehind) {
    TestWorld world(smallStage);
    const SplashArt& splash = cutscene().splashArt;
    cutsceneShowSplashTrans(sSplashDeradu);
    // Ending the scene clears the missing fill. Without this call the next picture would inherit
    // it, as the following test shows.
    cutsceneDeactivate();
    cutsceneShowSplash(sSplashDeradu, 0.1, colors::white);
    EXPECT_FALSE(splash.fadeTrans);
    // The picture rises by 0.1 a frame, which takes 10, and 5 frames pass before that.
    EXPECT_EQ(world.runUntil([&] { return splash.splashAlph >= 1; }), 10 + 5);

    cutsceneSplashFadeOut(0.25);
    // At 0.25 a frame the picture is gone in 4. The fill starts after it and takes another 4.
    EXPECT_EQ(world.runUntil([&] { return !splash.splashSprite; }), 4);
    EXPECT_EQ(world.runUntil([&] { return splash.fadeAlph <= 0; }), 4);
}

// The missing fill lasts until the scene ends; how the picture fades and is drawn stays for the next one to set.
TEST(SceneRunner, AResetBringsTheFillBackAndLeavesTheFadeAndTheMiniPicture) {
    TestWorld world(smallStage);
    const SplashArt& splash = cutscene().splashArt;
    cutsceneShowSplashTrans(sSplashDeradu);
    cutsceneShowSplash(sSplashDeradu, 0.1, colors::white);
    EXPECT_TRUE(splash.fadeTrans);
    cutsceneShowSplashMini(sSplashDeradu, 0.1);
    world.run(3);
    cutsceneSplashFadeOut(0.25);
    cutsceneResetSplash();
    // The reset clears the missing fill, the sprite and the progress of both fades, and puts the
    // speed back to 0.05. The two flags that stay true belong to the manner of showing, not to
    // this picture.
    EXPECT_FALSE(splash.fadeTrans);
    EXPECT_TRUE(splash.splashMini);
    EXPECT_TRUE(splash.splashFade);
    EXPECT_FALSE(splash.active || splash.splashSprite);
    EXPECT_EQ(std::tuple(splash.fadeAlph, splash.splashAlph, splash.fadeSpeed), std::tuple(0.0, 0.0, 0.05));
}

// Each scene is played twice: read to the end, and skipped.
class Scene : public testing::TestWithParam<bool> {
protected:
    void playUntil(TestWorld& world, const std::function<bool()>& done) {
        // The single place where the two ways of playing part; the rest of a test is shared unless
        // it asks skipped() itself.
        skipped() ? skipUntil(world, done) : readUntil(world, done);
    }
    bool skipped() const { return GetParam(); }
};
// Bool() yields false and true, and the lambda gives the runs readable names.
INSTANTIATE_TEST_SUITE_P(Story, Scene, testing::Bool(),
                         [](const auto& run) { return run.param ? "Skipped" : "Watched"; });

void putHerAt(Real x, Real y) {
    player().x = x;
    player().y = y;
    // The camera jumps along instead of travelling, so the place is in view from the next frame.
    camGotoInstant(x, y);
}

// True as soon as the transition is heading for the room, while the old room and its actors can
// still be examined.
bool leavesFor(Room next) { return the<oTrans>().mode == TRANS_MODE_GOTO_ROOM && the<oTrans>().target == next; }

TEST(NewGame, TheIntroCannotBeSkippedAndLeadsToTheTutorial) {
    TestWorld world(Room::gameIntroCutscene, {.settled = false});
    world.runUntil(textboxIsOpen);
    EXPECT_TRUE(transitionIsIdle());
    world.hold(startKey);
    // Well over the 41 frames that skip an ordinary scene.
    world.run(100);
    world.release(startKey);
    EXPECT_TRUE(textboxIsOpen());
    readUntil(world, [] { return leavesFor(Room::training_sim); });
}

TEST_P(Scene, TutorialIntro) {
    // Left unsettled, so that the scene is met from its first frame and not after the room has
    // come to rest.
    TestWorld world(Room::training_sim, {.settled = false});
    world.runUntil(textboxIsOpen);
    playUntil(world, sceneIsOver);
    EXPECT_FALSE(camera().cutsceneActive);
    expectPlayGoesOn(world);
}

TEST_P(Scene, DodgeLesson) {
    TestWorld world(Room::dozoridoAct1);
    world.runUntil([] { return player().onGround && player().state == PLAYER_STATE_FREE; });
    putHerAt(11536, 1216);
    world.run(30);
    EXPECT_GE(player().rezPercent, 80);
    // Arriving is not enough: the lesson waits for the hit that she is made to dodge below.
    EXPECT_FALSE(cutsceneIsActive());

    player().forceDodge = true;
    PlayerCheckHit(player());
    world.run(400);
    // After 400 frames the box must still be there with the game held; it does not time out.
    EXPECT_TRUE(textboxIsOpen() && inHitstop());
    playUntil(world, [] { return !textboxIsOpen(); });
    // Closing the box does not end the scene: about 60 frames follow, whether it was read or
    // skipped.
    EXPECT_NEAR(world.runUntil(sceneIsOver), 60, 1);
    expectPlayGoesOn(world);
}

TEST_P(Scene, FirstEncounter) {
    TestWorld world(Room::dozoridoAct3);
    world.runUntil([] { return player().onGround && player().state == PLAYER_STATE_FREE; });
    putHerAt(32900, 4256);
    world.runUntil(textboxIsOpen, 1500);
    // Taken while he is there, to be looked at again when the scene is leaving.
    const Ref<oNPC_Deradu> deradu = the<oNPC_Deradu>();

    playUntil(world, [] { return leavesFor(Room::globalHubScene); });
    EXPECT_EQ(deradu->visible, !skipped());
    // A skip jumps straight to the change of room, so the final positions below exist only when
    // the scene was watched.
    if (skipped()) return;
    EXPECT_FALSE(screenIsShaded());
    EXPECT_GT(player().x, deradu->x + 640);
    EXPECT_TRUE(the<oOgennaPod>().followPlayer && the<oOgennaPod>().visible);
}

TEST_P(Scene, TunnelsIntro) {
    TestWorld bridge(Room::globalHubScene);
    bridge.runUntil(cutsceneIsActive);
    playUntil(bridge, [] { return leavesFor(Room::globalH); });
    EXPECT_EQ(the<oNPC_Axis>().x, 352);
    EXPECT_TRUE(the<oNPC_Gajjit>().visible && the<oNPC_Rudez>().visible);

    // The same world is carried on into the next room, whose own scene starts by itself.
    bridge.runUntil([] { return inRoom(Room::globalH) && cutsceneIsActive(); });
    EXPECT_NEAR(bridge.runUntil(textboxIsOpen), 90, 1);
    playUntil(bridge, sceneIsOver);
    expectPlayGoesOn(bridge);
}

TEST_P(Scene, OriginSeedUnlock) {
    const auto openSeed = [] {
        using enum Room;
        for (const Room stage : {windAct4, fireAct4, groundAct4, waterAct4, dozoridoAct3, dozoridoBoss2}) {
            records().levelMap.setFlag(levelKey(stage, "-clear"), true);
        }
    };
    // The six stages are marked as cleared before the room is entered, because the scene begins on
    // arrival.
    TestWorld world(Room::globalH, {.beforeRoom = openSeed});
    const Ref<oNPC_Deradu> deradu = the<oNPC_Deradu>();
    world.runUntil(textboxIsOpen);
    EXPECT_FALSE(deradu->visible);
    playUntil(world, sceneIsOver);
    expectPlayGoesOn(world);
    EXPECT_TRUE(deradu->visible);
}

TEST_P(Scene, WhiteOut) {
    TestWorld world(Room::backerRoom);
    world.runUntil([] { return player().onGround && player().state == PLAYER_STATE_FREE; });
    oNPC_Brisko& host = the<oNPC_Brisko>();
    // Stands in for ten talks, so that the next one is the talk that whites out the room.
    host.timesTalked = 10;
    putHerAt(host.x - 16, player().y);
    world.run(60);
    world.tap(Key::Up);
    world.runUntil(textboxIsOpen, 5);
    // Read in both runs: the scene under test is the second one, which brings the room back.
    readUntil(world, sceneIsOver);
    EXPECT_TRUE(backerRoomIsWhitedOut());

    world.run(40);
    world.tap(Key::Up);
    world.runUntil(textboxIsOpen, 5);
    playUntil(world, sceneIsOver);
    EXPECT_FALSE(backerRoomIsWhitedOut());
    EXPECT_TRUE(achievementUnlocked("ACH_BACKERVOID"));
    expectPlayGoesOn(world);
}

TEST_P(Scene, BastionBreaksOutOfItsWagon) {
    TestWorld world(Room::fireAct1);
    putHerAt(73300, 1410);
    world.run(10);
    const oBastionHoldProp& wagon = the<oBastionHoldProp>();
    CUT_HX1_Start();
    // Already true before a frame has run: starting the scene resets the zoom and leaves no camera
    // focus behind.
    EXPECT_EQ(camera().zoom, 1);
    EXPECT_FALSE(any<oCameraFocusCut>());
    world.run();  // as an arena's end would, before anyone can press a key
    if (!skipped()) EXPECT_EQ(world.runUntil([] { return any<oBastionRetreat>(); }, 120), 104);

    playUntil(world, sceneIsOver);
    // A skip passes over the burst, so the wagon keeps its first picture. Her place and the camera
    // below must be the same either way.
    EXPECT_EQ(wagon.shownFrame(), skipped() ? 0 : oBastionHoldProp::burstFrame);
    EXPECT_EQ(std::tuple(player().x, player().y, player().facingDir), std::tuple(75297.0, -180.0, 1));
    EXPECT_EQ(player().state, PLAYER_STATE_FREE);
    EXPECT_EQ(std::pair(camera().x, camera().y), std::pair(player().x, player().y));
    expectPlayGoesOn(world);
}

TEST(FirstEncounter, SkippedInTheBlueLightLeavesNoTintBehind) {
    TestWorld world(Room::dozoridoAct3);
    CUT_FEncounter1_Start();
    // Stops in the middle of the shaded part, the one moment at which a skip could carry the tint
    // into the next room.
    readUntil(world, screenIsShaded);
    skipUntil(world, [] { return inRoom(Room::globalHubScene); });
    EXPECT_FALSE(screenIsShaded());
}

// Whatever row a talk is abandoned on, it must not leave her held.
TEST(Pranks, EndWithTheirBoxOnWhicheverRowItIsSkipped) {
    for (const char* key : {"DIA_BRISKO-8", "DIA_BK-PY", "DIA_BK-DM", "DIA_OGN-HUB1"}) {
        // Each round abandons the talk one row later, or two for the one key. The string_view
        // makes the comparison look at the text; two plain pointers would be compared by address.
        for (int rowsRead = 1; rowsRead <= 7; rowsRead += key == std::string_view("DIA_BK-DM") ? 2 : 1) {
            SCOPED_TRACE(fmt::format("{} after {} rows", key, rowsRead));
            TestWorld world(Room::backerRoom);
            start_dialogue(player(), key);
            for (int row = 0; row < rowsRead && textboxIsOpen(); ++row) {
                const int line = box().current_line;
                // One row is done when the line changes or the box closes; watching the line alone
                // would hang on the last row.
                readUntil(world, [&] { return !textboxIsOpen() || box().current_line != line; });
            }
            // Noted before the forced close, which would make every talk look finished. A finished
            // talk has no later row to stop on, so the next key follows.
            const bool finished = !textboxIsOpen();
            closeTextboxNow();
            world.runUntil(sceneIsOver);
            expectPlayGoesOn(world);
            if (finished) break;
        }
    }
}

TEST(Pranks, BeingLeftLockedUpEarnsAnAchievement) {
    TestWorld world(Room::backerRoom);
    start_dialogue(player(), "DIA_BRISKO-8");
    readUntil(world, [] { return box().is_question; });
    finishTyping(world);
    // Moves to the second answer, the one that leaves her locked up. The achievement comes at the
    // end of the scene, not with the choice.
    world.tap(Key::Down);
    EXPECT_FALSE(achievementUnlocked("ACH_BACKERLOCK"));
    readUntil(world, sceneIsOver);
    EXPECT_TRUE(achievementUnlocked("ACH_BACKERLOCK"));
}

TEST(Pod, IsTheOnlyOneTrailsHerAndShrinksAway) {
    TestWorld world(smallStage);
    oOgennaPod& pod = world.place<oOgennaPod>('m');
    world.place<oOgennaPod>('n');
    // The second pod gives way, so the reference to the first stays good for the rest of the test.
    EXPECT_EQ(countOf<oOgennaPod>(), 1);
    world.run(90);
    // At rest it hangs 32 to her left and 24 above her, as y grows downwards.
    EXPECT_EQ(pod.x, player().x - 32);
    EXPECT_EQ(pod.y, player().y - 24);

    pod.silhouette = true;
    world.run();
    const std::vector<DrawnSprite> drawn = drawnSprites(sOgennaPod);
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0].shader, Shader::hardOverlay({0, 0, 0, 1})) << "a shadow in black, not a clear one";

    pod.active = false;
    world.runUntil([] { return !any<oOgennaPod>(); });
}

TEST(SceneActors, BeamsKeepTheirTimeAndThenGo) {
    TestWorld world(smallStage);
    oWaterFallOGN& fall = world.place<oWaterFallOGN>('m');
    fall.duration = 0;
    world.run();
    EXPECT_LT(fall.scaleX, 1) << "with no time to stand, it thins at once";

    // Held as a Ref because the beam removes itself, and the wait below has to notice that.
    const Ref<fxDeraduBeam> beam = spawn<fxDeraduBeam>(0, 0);
    world.run(60);
    EXPECT_GT(beam->scaleX, 1) << "pulsing";
    // The beam lives for 80 frames in all. Ten halvings from frame 70 bring 720 down to about 0.7.
    EXPECT_EQ(world.runUntil([&] { return !beam; }), 20);  // from frame 70 it comes down by halves from 720
}

}  // namespace
}  // namespace qp
