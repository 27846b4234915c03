/*
 * Checks what the game-wide controller does across whole rooms: booting, restarts, checkpoints,
 * hubs, pausing, transitions and screenshots. A test builds a TestWorld, changes the state behind
 * globals() and game(), presses keys or asks for a room, and then counts frames until the effect
 * shows. Settings that booting or a room's start depends on go in through beforeBoot or
 * beforeRoom, because the constructor has run both by the time it returns. Later rooms take their
 * layout from layoutSource, which everyRoomIsThisOne points back at the first layout.
 */
#include <gmock/gmock.h>

#include "core/backdrop/parallax.h"
#include "core/core.h"
#include "dialogue/text.h"
#include "music/tunes.h"
#include "player/player.h"
#include "progress/records.h"
#include "runtime/draw_list.h"
#include "runtime/host.h"
#include "runtime/store.h"
#include "stage/training/training_room.h"
#include "support/fixture.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

// The 'c' marks a spot away from the start; the checkpoint test gives it a kind through placed and
// looks its position up with at().
constexpr auto yard = R"(
    #..........#
    #..........#
    #.P.....c..#
    ############)";

// Puts the same yard behind every door.
void everyRoomIsThisOne(TestWorld& world) {
    // The capture holds its own copy of the layout, so it does not depend on what world.layout
    // becomes once another room has loaded.
    world.layoutSource = [same = world.layout](std::string_view) { return same; };
}

// Counts shutdowns and keeps the last screenshot as one line of text. Submitting clears the
// request, so one request leads to one submission.
struct FakeStore : StoreClient {
    int shutDowns = 0;
    bool wantsScreenshot = false;
    std::string screenshot;

    void shutDown() override { ++shutDowns; }
    bool screenshotRequested() const override { return wantsScreenshot; }
    void submitScreenshot(std::string_view file, int width, int height) override {
        screenshot = fmt::format("{} {}x{}", file, width, height);
        wantsScreenshot = false;
    }
};

FakeStore& useFakeStore() {
    useStoreClient(std::make_unique<FakeStore>());
    // The cast holds because the line above has just installed a FakeStore. The store client owns
    // it, so the reference lasts until another client is installed.
    return static_cast<FakeStore&>(storeClient());
}

TEST(Controller, LeavesTheBootRoomAtOnceAndSuffersNoSecondCopy) {
    TestWorld world(Room::gameInit, {.settled = false});
    FakeStore& store = useFakeStore();
    world.layoutSource = [](std::string_view) { return Layout{}; };
    world.run();
    EXPECT_EQ(room(), Room::controls);

    globals().optimized = true;
    // The second copy has to remove itself without leaving a trace: it must neither reset the
    // globals, hence optimized set to true beforehand, nor shut the store down as it goes.
    spawn<game_system>(0, 0);
    EXPECT_EQ(countOf<game_system>(), 1);
    EXPECT_TRUE(globals().optimized);
    EXPECT_EQ(store.shutDowns, 0);
    world.shutDown();
    EXPECT_EQ(store.shutDowns, 1);
}

TEST(Controller, EachEditionBootsItsOwnWay) {
    const struct {
        bool BuildFlags::*flag;
        const char* label;
        bool browser;
    } editions[] = {{&BuildFlags::steamBuild, "", false},
                    {&BuildFlags::demoBuild, "DEMO VERSION", false},
                    {&BuildFlags::betaBuild, "PRE-RELEASE VERSION", false},
                    {&BuildFlags::htmlBuild, "", true},
                    {&BuildFlags::wvKBuild, "", true}};
    for (const auto& edition : editions) {
        // Both flags are set before booting, since the values checked right after construction
        // depend on them. The developer marker is on throughout, so devBuild being false in the
        // two browser editions shows that they ignore it.
        const auto choose = [&] { global<BuildFlags>().*edition.flag = global<Host>().developerMarker = true; };
        TestWorld world("", {.beforeBoot = choose, .settled = false});
        EXPECT_EQ(globals().hitstopFrames, edition.browser ? 20 : 5);
        EXPECT_EQ(globals().optimized, edition.browser);
        EXPECT_EQ(game().devBuild, !edition.browser);
        // The label is read after one frame has run, not straight after booting.
        world.run();
        EXPECT_EQ(game().devText->txt, edition.label);
    }
}

TEST(Controller, DebugModeIsForDevelopersOnly) {
    for (bool developer : {false, true}) {
        TestWorld world(yard, {.beforeBoot = [=] { global<Host>().developerMarker = developer; }});
        world.hold(Key::Ctrl);
        world.hold(Key::Shift);
        world.tap(Key::Y);
        EXPECT_EQ(game().debugMode, developer);
        EXPECT_EQ(findLayer("CollisionMap")->visible, developer);
    }
}

TEST(Controller, GameSpeedAppliesInStagesButNotInMenus) {
    TestWorld world(yard);
    everyRoomIsThisOne(world);
    // The starting room stays at 60 frames a second. The setting brings a stage and a hub down to
    // 50, while the shop keeps 60.
    setGameSpeed(1);
    EXPECT_EQ(frameRate(), 60);
    for (auto [next, rate] : {std::pair{Room::fireAct1, 50}, {Room::shop, 60}, {Room::fireH, 50}}) {
        world.enterRoom(next);
        EXPECT_EQ(frameRate(), rate) << roomName(next);
    }
}

TEST(Controller, HitstopEndsWithItsHardStopAndItsTint) {
    TestWorld world("");
    globals().hitstopFrames = 20;
    globals().hardStop = true;
    game().globalShader = GLOBAL_SHADER_TIMESTOP;
    const auto tint = [] { return global<DrawList>().screenShader.amount; };

    // The tint holds at 0.4 for 14 of the 20 frames, is down to 0.1 after 19 and gone after 20.
    // The hard stop outlasts it by a frame and ends on the 21st.
    world.run(8);
    EXPECT_EQ(tint(), 0.4);
    world.run(6);
    EXPECT_EQ(tint(), 0.4);
    world.run(5);
    EXPECT_EQ(tint(), 0.1);
    world.run();
    EXPECT_FALSE(screenIsShaded());
    EXPECT_TRUE(globals().hardStop);
    world.run();
    EXPECT_FALSE(globals().hardStop);
}

TEST(Controller, AQueuedRestartWaitsUnlessAskedForTwice) {
    TestWorld world(yard);
    roomRestart(5);
    // Five frames of waiting, then the transition starts on the sixth.
    EXPECT_EQ(world.runUntil([] { return !transitionIsIdle(); }), 6);
    // The first restart has to be over before the second half, or its transition would already
    // make transitionIsIdle() false.
    world.awaitNextRoom();
    world.settle();

    // The second request finds the first still queued, so the restart begins at once and the queue
    // is emptied.
    roomRestart(30);
    roomRestart(30);
    EXPECT_FALSE(transitionIsIdle());
    EXPECT_FALSE(game().roomRestartQueue);
}

TEST(Controller, TheRoomStartScriptWaitsForItsRoomToSettle) {
    TestWorld world(yard);
    everyRoomIsThisOne(world);
    // The shard count serves as a tally of how often the script has run.
    game().roomStartScript = [] { ++game().aShards; };
    game().roomStartScriptTarget = Room::fireAct2;
    world.enterRoom(Room::fireAct1);
    // Longer than the six frames the script takes in its target room, so a script that ignored the
    // target would have shown itself.
    world.run(20);
    world.enterRoom(Room::fireAct2);
    EXPECT_EQ(world.runUntil([] { return game().aShards > 0; }), 6);
    world.enterRoom(Room::fireAct2);
    world.run(20);
    EXPECT_EQ(game().aShards, 1);
}

TEST(Controller, ACheckpointSurvivesARestartButNotAHub) {
    // The controller sits in the layout so that it is there again after each reload, ready to hide
    // the checkpoint's layer.
    TestWorld world(yard, {.placed = {{'c', kind<oBGController>}}});
    everyRoomIsThisOne(world);
    const TestWorld::Spot checkpoint = world.at('c');
    game().checkpointX = checkpoint.x;
    game().checkpointY = checkpoint.y;
    game().checkpointNodes = 27;
    game().checkpointBGHide = {"GUI"};
    game().pauseOverride = true;

    roomRestart();
    world.awaitNextRoom();
    EXPECT_EQ(player().x, checkpoint.x);
    EXPECT_EQ(player().nodes, 27);
    EXPECT_EQ(camera().x, checkpoint.x);
    EXPECT_EQ(camera().currentZoom, 0.5);
    EXPECT_FALSE(game().pauseOverride);
    // The position, nodes and zoom are right as soon as the room is entered, but the hidden layer
    // needs one frame.
    world.run();
    EXPECT_FALSE(findLayer("GUI")->visible);

    // In this mode a new entry keeps the checkpoint's position but not its 27 nodes. The hub after
    // it drops both the checkpoint and the mode.
    game().gameMode = GAME_MODE_STAGE_RUSH;
    world.enterRoom(room());
    EXPECT_EQ(player().x, checkpoint.x);
    EXPECT_EQ(player().nodes, 0);

    world.enterRoom(Room::fireH);
    EXPECT_EQ(player().x, world.at('P').x);
    EXPECT_FALSE(game().hasCheckpoint());
    EXPECT_FALSE(isAlternateGameMode());
}

TEST(Controller, AHubSendsHerOnToTheTunnelsWhileRudezWaits) {
    TestWorld world(yard);
    everyRoomIsThisOne(world);
    // The hub's own act is recorded as cleared along with two others, but dozoridoBoss2 is left
    // without a record.
    for (Room stage : {Room::dozoridoAct3, Room::fireAct4, Room::windAct4}) recordLevelData(stage, {});
    SlideTrans(Room::windH);
    world.runUntil([] { return inRoom(Room::windH); });
    // Reaching windH starts a second transition, and waiting for idle lasts until that one has
    // ended in the tunnels.
    world.runUntil(transitionIsIdle);
    EXPECT_EQ(room(), Room::globalH);
}

// The tunnels queue the seed's scene for their settle, but not for someone only stepping out of the shop.
TEST(Controller, TheTunnelsTellOfTheOpenSeedUntilItIsCleared) {
    const struct {
        Room from;
        bool seedCleared, told, rewatching;
    } cases[] = {
        {Room::fireH, false, true, false},
        {Room::shop, false, false, false},
        {Room::fireH, true, false, false},
        {Room::sceneSelect, true, true, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(
            fmt::format("from room {}, seed cleared {}", static_cast<int>(expected.from), expected.seedCleared));
        // The records and lastRoom go in before the room starts, because its start decides what to
        // queue. The world is left unsettled because settling would run the script and clear what
        // the test looks for.
        TestWorld world(Room::globalH,
                        {.beforeRoom =
                             [&] {
                                 using enum Room;
                                 markCleared({dozoridoAct3, dozoridoBoss2, fireAct4, groundAct4, windAct4, waterAct4});
                                 if (expected.seedCleared) markCleared({originSeed});
                                 game().lastRoom = expected.from;
                             },
                         .settled = false});
        EXPECT_EQ(static_cast<bool>(game().roomStartScript), expected.told);
        EXPECT_EQ(game().rewatchingScene, expected.rewatching);
    }
}

TEST(Controller, TheShardGatesNoticeSendsHerBackToTheTunnels) {
    TestWorld world(Room::getMoreShards);
    EXPECT_TRUE(soundIsPlaying(mGetMoreShards));
    // A wait of 835 to 899 frames passes, around a nominal 840.
    const int frames = world.runUntil([] { return !transitionIsIdle(); }, 1000);
    EXPECT_GE(frames, 840 - 5);
    EXPECT_LT(frames, 840 + 60);
    world.awaitNextRoom();
    EXPECT_EQ(room(), Room::globalH);
}

// Far beyond the yard, where the camera puts it to sleep.
struct oStray : class_active {};

TEST(Controller, AFreezeFrameGivesBackWhatItStilledAndNoMore) {
    TestWorld world(yard);
    const Ref<oPlayer> pyxa = player();
    const Ref<oStray> stray = spawn<oStray>(6000, 0);
    world.run(5);
    // A sleeping instance is still alive(), but its Ref converts to false. Below, that conversion
    // tells awake from asleep.
    ASSERT_TRUE(stray.alive() && !stray);

    game().freezeFrames = 10;
    // She sleeps through nine frames and wakes on the tenth. The stray must stay asleep, so the
    // freeze may wake just what it stilled itself.
    world.run(9);
    EXPECT_TRUE(pyxa->isDeactivated());
    world.run();
    EXPECT_TRUE(pyxa);
    EXPECT_FALSE(stray) << "the freeze woke what the camera had put to sleep";
    world.run(4);
    EXPECT_EQ(camera().zoom, 1);
    EXPECT_EQ(game().freezeQueue, 0);
}

TEST(Pause, GoesThroughItsPhasesAndBack) {
    TestWorld world(yard, {.room = Room::dozoridoAct1});
    const Ref<oPlayer> pyxa = player();
    // One frame of this is spent between here and the end of the pause, so 30 are handed back.
    globals().hitstopFrames = 31;

    // The key marks the game as paused at once, but the music stops a frame later and the player
    // falls asleep some frames after that. Coming back, she wakes and the music returns on the key
    // press itself, while gameIsPaused() holds for nine frames more.
    world.tap(Key::Escape);
    EXPECT_TRUE(gameIsPaused());
    EXPECT_FALSE(game().paused);
    world.run();
    EXPECT_TRUE(game().paused);
    EXPECT_TRUE(soundIsPaused(mEastHighway));
    EXPECT_TRUE(soundIsPlaying(mPause));
    world.tap(Key::Escape);  // too soon to count
    EXPECT_EQ(world.runUntil([&] { return pyxa->isDeactivated(); }), 4);

    world.tap(Key::Alt);
    EXPECT_TRUE(game().hideUI);
    world.tap(Key::Escape);  // only brings the menu back
    EXPECT_FALSE(game().hideUI);
    world.run();
    EXPECT_TRUE(game().paused);

    world.tap(Key::Escape);
    EXPECT_TRUE(pyxa);
    EXPECT_FALSE(soundIsPaused(mEastHighway) || soundIsPlaying(mPause));
    EXPECT_EQ(world.runUntil([] { return !gameIsPaused(); }), 9);
    EXPECT_EQ(globals().hitstopFrames, 30);
}

TEST(Pause, IsRefusedAtTheWrongMoments) {
    // The lambdas capture nothing, so they convert to plain function pointers. The yard behind
    // every door puts a player in the scene room too, so the refusal there is not for want of one.
    const std::pair<const char*, void (*)(TestWorld&)> moments[] = {
        {"a room's first frames", [](TestWorld& world) { world.enterRoom(room()), world.run(13); }},
        {"a scene room", [](TestWorld& world) { world.enterRoom(Room::globalHubScene), world.run(30); }},
        {"no player", [](TestWorld& world) { destroy(player()), world.run(); }},
        {"a closing curtain", [](TestWorld& world) { SlideTrans(room()), world.run(3); }},
    };
    for (auto [moment, bringAbout] : moments) {
        TestWorld world(yard);
        everyRoomIsThisOne(world);
        bringAbout(world);
        world.tap(Key::Escape);
        EXPECT_FALSE(gameIsPaused()) << moment;
    }
}

TEST(Pause, LeavesTheTrainingRoomAndTheBrowserAwake) {
    const TestSetup setups[] = {{.room = Room::training_room},
                                {.beforeBoot = [] { global<BuildFlags>().htmlBuild = true; }}};
    for (const TestSetup& setup : setups) {
        TestWorld world(yard, setup);
        if (inRoom(Room::training_room)) spawn<controller_training>(0, 0);
        // Set so that it can be seen to clear: it goes back to false because she is still being
        // stepped during this kind of pause.
        player().hitstopIgnore = true;
        world.tap(Key::Escape);
        EXPECT_TRUE(game().paused);
        EXPECT_EQ(game().hideHUD, inRoom(Room::training_room));
        world.run(20);
        EXPECT_FALSE(player().hitstopIgnore);

        // There are no phases here: pausing and resuming both take effect within the frame of the
        // key press, and resuming leaves five frames of hitstop.
        world.tap(Key::Escape);
        EXPECT_FALSE(game().paused || game().hideHUD);
        EXPECT_EQ(globals().hitstopFrames, 5);
    }
}

TEST(Transition, TakesAsLongAsItsSpeedSays) {
    const struct {
        // Empty stands for a slide, which takes no speed. A fade at 0.1 needs 57 frames to reach
        // the next room, 4 to settle and 52 more to clear: 113 in all.
        std::optional<Real> fadeSpeed;
        int cover, reveal;
    } cases[] = {{0.1, 57, 52}, {0.025, 103, 101}, {{}, 13, 7}};
    TestWorld world("");
    everyRoomIsThisOne(world);
    for (const auto& expected : cases) {
        const Room target = roomAfter(room());
        expected.fadeSpeed ? FadeTrans(target, *expected.fadeSpeed, colors::white) : SlideTrans(target);
        EXPECT_EQ(world.runUntil([&] { return room() == target; }), expected.cover);
        world.run(4);  // it starts to clear in the frame that the room settles
        EXPECT_EQ(world.runUntil(transitionIsIdle), expected.reveal);
    }
}

TEST(Transition, EndsAPause) {
    TestWorld world(yard);
    world.tap(Key::Escape);
    // Long enough for the pause to put the player to sleep, so the count of one at the end shows
    // that the sleeping copy did not survive the restart.
    world.run(10);
    restartLevel();
    world.run();
    EXPECT_FALSE(game().paused);
    world.awaitNextRoom();
    EXPECT_EQ(countOf<oPlayer>(), 1);
}

TEST(Transition, AScreenFadeRunsItsScriptOnceWhileAllIsHidden) {
    TestWorld world("");
    int calls = 0;
    screenFade(game(), 0.2, colors::black, 10).fadeScript = [&] { ++calls; };
    // The fade takes 17 frames to close and then holds for the 10 asked for. The script runs at
    // the end of the hold, on frame 27, and the fade is gone 14 frames later.
    EXPECT_EQ(world.runUntil([&] { return calls > 0; }), 17 + 10);
    EXPECT_EQ(world.runUntil([] { return !any<fxScreenFade>(); }), 14);
    EXPECT_EQ(calls, 1);
}

TEST(Store, GetsAScreenshotOnceItHasBeenWritten) {
    TestWorld world("");
    FakeStore& store = useFakeStore();
    // Single-digit fields show that the file name pads them to two places.
    world.date = [] { return Date{2031, 3, 5, 9, 7, 4}; };
    // Wider than 16:9, so the picture's size follows from the height: 1080 * 16 / 9 = 1920.
    global<Host>().windowWidth = 2560;
    global<Host>().windowHeight = 1080;
    store.wantsScreenshot = true;
    world.run();
    EXPECT_EQ(global<DrawList>().screenshots.size(), 1);
    // The first frame asks for the file, and the store hears of it on the next, once it has been
    // written.
    EXPECT_EQ(store.screenshot, "");
    world.run();
    EXPECT_THAT(store.screenshot,
                testing::MatchesRegex("screenshots/QuellanPyxa_2031_03_05-09_07_04-[0-9]{3}.png 1920x1080"));
}

}  // namespace
}  // namespace qp
