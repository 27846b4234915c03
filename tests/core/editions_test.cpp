// What the browser, demo and developer editions do their own way.
#include "core/core.h"
#include "core/debug.h"
#include "core/effects/ribbon.h"
#include "dialogue/text.h"
#include "gimmicks/pickups/node.h"
#include "player/player.h"
#include "progress/records.h"
#include "progress/score.h"
#include "rivals/daruv/ultimate.h"
#include "runtime/files.h"
#include "runtime/host.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "stage/hub/door.h"
#include "support/drawn.h"
#include "support/fixture.h"
#include "ui/config.h"
#include "ui/hud/hud.h"
#include "ui/hud/level_timer.h"
#include "ui/menu/menu.h"

namespace qp {
namespace {

constexpr auto yard = R"(
    #..............#
    #..............#
    #..P...........#
    ################)";

// Captures by value, because the lambda runs after this function has returned. The flag is written
// for both values, so a test can run its edition and the ordinary one through the same code.
TestSetup edition(bool BuildFlags::*flag, bool on) {
    return {.beforeBoot = [=] { global<BuildFlags>().*flag = on; }};
}

TestSetup developer(bool on) {
    return {.beforeBoot = [=] { global<Host>().developerMarker = on; }};
}

// Gives the first row with this label, or null if the page has none. The pointer goes into the
// live menu, so it holds while that page's rows stay as they are.
MenuRow* rowOf(MenuPageID page, std::string_view label) {
    for (MenuRow& row : the<oMenuPaged>().menuPages[page]) {
        if (row.label == label) return &row;
    }
    return nullptr;
}

// The modifier has to be down before the key is tapped. It is let go before the last frame, so the
// next chord starts from released keys.
void chord(TestWorld& world, Key modifier, Key key) {
    world.hold(modifier);
    world.tap(key);
    world.release(modifier);
    world.run();
}

// Each of these runs on the desktop and in the browser.
struct Browser : testing::TestWithParam<bool> {
    // Declared before setup, whose initialiser reads it.
    const bool browser = GetParam();
    const TestSetup setup = edition(&BuildFlags::htmlBuild, browser);
};
INSTANTIATE_TEST_SUITE_P(OrNot, Browser, testing::Bool());

TEST_P(Browser, OffersTheDemoInPlaceOfQuittingAndGoesStraightToTheKeys) {
    TestWorld world(Room::menu, setup);
    EXPECT_EQ(rowOf(MENU_PAGE_OPTIONS, "CONTROLS")->as<row::Link>()->target,
              browser ? MENU_PAGE_KEYBOARD : MENU_PAGE_CONTROLS);
    EXPECT_EQ(rowOf(MENU_PAGE_KEYBOARD, "BACK")->as<row::Link>()->target,
              browser ? MENU_PAGE_OPTIONS : MENU_PAGE_CONTROLS);

    world.run(20);
    oMenuPaged& menu = the<oMenuPaged>();
    // The last row of the main page quits on the desktop and opens a web page in the browser.
    menu.mCursor[MENU_PAGE_MAIN] = toInt(menu.rows().size()) - 1;
    menu.confirmMenuItem();
    EXPECT_EQ(global<Host>().quitRequested, !browser);
    EXPECT_EQ(global<Host>().pagesToOpen.size(), browser);
}

TEST_P(Browser, SaysSoOnTheTitleScreenAndTakesF11) {
    TestWorld world(Room::start, setup);
    bool labelled = false;
    for (const oText& text : each<oText>()) labelled |= text.txt == "-HTML VERSION-";
    EXPECT_EQ(labelled, browser);
    world.tap(Key::F11);
    // In the browser the key leaves a request with the host instead of switching the window
    // itself.
    EXPECT_EQ(global<Host>().toggleFullscreen, browser);
    EXPECT_FALSE(windowIsFullscreen());  // the page is asked, and the browser decides
}

TEST_P(Browser, LeavesTheConfigurationFilesAlone) {
    TestWorld world(yard, setup);
    ASSERT_TRUE(writeFile("qPCtrls2.cfg", "{}"));
    globals().punchHold = true;
    SaveControlConfig();
    // Put back to false, so that a true after InitControls can have come from the saved file
    // alone. The browser writes no configuration and reads none, so its value stays false and the
    // old file stays in place; on the desktop that file is gone by the end.
    globals().punchHold = false;

    InitControls(game());
    EXPECT_EQ(globals().punchHold, !browser);
    EXPECT_EQ(fileExists("qPCtrls2.cfg"), browser);
}

// A browser may refuse a save a while after the game has taken it for done; the player hears of it all the same.
TEST_P(Browser, TellsOfASaveThatTheMachineRefusedLater) {
    TestWorld world(yard, setup);
    world.run(5);
    // Checked before the refusal is planted, so that the message below can be put down to it.
    EXPECT_FALSE(drewText("COULD NOT SAVE"));
    global<SaveArea>().refusals = 1;
    world.run(20);
    EXPECT_TRUE(drewText("COULD NOT SAVE"));
    EXPECT_TRUE(drewText(browser ? "The browser refused it" : "Check your disk"));
}

TEST_P(Browser, ChargesNoTimeForAPause) {
    TestWorld world(yard, setup);
    world.run(30);
    const Real before = the<oLevelTimer>().elapsedTime;
    world.tap(Key::Escape);
    world.run(300);
    world.tap(Key::Escape);
    world.run();
    EXPECT_FALSE(game().paused);
    // Near and not equal, because the clock may run in the few frames on either side of the pause.
    // The 300 paused ones must not show.
    EXPECT_NEAR(the<oLevelTimer>().elapsedTime.value(), before.value(), 100'000);
}

TEST_P(Browser, BanksAClearWithoutShowingIt) {
    TestWorld world(yard, setup);
    spawn<oGoal>(player().x, player().y);
    // Waits for whichever comes first, the score screen or the way out. The browser goes straight
    // to the way out, yet the nodes are banked in both.
    world.runUntil([] { return score().active || !transitionIsIdle(); });
    EXPECT_EQ(score().active, !browser);
    EXPECT_GT(game().nodeBank, 0);
}

TEST_P(Browser, HangsNoSignOverADoor) {
    TestWorld world(yard, setup);
    oDoor& door = spawn<oDoor>(player().x, player().y);
    door.levelDoor = door.locked = false;
    // The sign belongs to an active door, so the test waits for that before looking for it.
    world.runUntil([&] { return door.active; });
    EXPECT_EQ(bool(door.signText), !browser);
}

TEST_P(Browser, GivesNoWarningBeforeABoss) {
    TestWorld world(yard, setup);
    oArena& arena = spawn<oArena>(0, 0);
    // Stretched so that the arena takes in both the player and the boss 256 px away.
    arena.scaleX = arena.scaleY = 16;
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = spawn(findKind("oEnemy"), player().x + 256, player().y);
    // Either flag ends the wait: the desktop stops with the cutscene running, the browser with it
    // already marked as done.
    world.runUntil([&] { return arena.bossCutsceneActive || arena.bossCutsceneDone; });
    EXPECT_EQ(arena.bossCutsceneDone, browser);
}

TEST(Demo, ItsHubLeadsToRudezAndNotToTheTunnels) {
    for (bool demo : {false, true}) {
        TestSetup setup = edition(&BuildFlags::demoBuild, demo);
        setup.settled = false;
        // The acts are recorded before the hub is built, since its doors depend on them.
        setup.beforeRoom = [] {
            for (Room act : {Room::dozoridoAct1, Room::dozoridoBoss1, Room::dozoridoAct2, Room::dozoridoAct3}) {
                recordLevelData(act, {.rankLetter = "A"});
            }
        };
        TestWorld world(Room::neoH, setup);
        std::map<Room, int> doors;
        for (const oDoor& door : each<oDoor>()) ++doors[door.destination];
        // A destination without a door counts 0 in the map, so comparing with a bool also checks
        // that there is exactly one door and not two.
        EXPECT_EQ(doors[Room::dozoridoBoss2], demo);
        EXPECT_EQ(doors[Room::globalH], !demo);
    }
}

TEST(Developer, AloneHasTheCheats) {
    for (bool dev : {false, true}) {
        TestWorld world(yard, developer(dev));
        EXPECT_EQ(player().hyperFormUnlock, dev);

        // Each cheat starts from a state it has to change, so the same line proves that it works
        // for a developer and does nothing for others.
        player().HP = 1;
        chord(world, Key::Ctrl, Key::R);
        EXPECT_EQ(player().HP == player().maxHP, dev);
        chord(world, Key::Ctrl, Key::G);
        EXPECT_EQ(player().debugGodMode, dev);
        chord(world, Key::Ctrl, Key::E);
        const oDaruv_moon* moon = first<oDaruv_moon>();
        // Without the cheat moon is null, and the && stops there before reading through it.
        EXPECT_EQ(moon && moon->ultVer && moon->depth == player().depth + 10, dev) << "Daruv's moon, rings and all";
        EXPECT_EQ(any<fxBgDarken>(), dev);

        fx_flagTrail& ribbon = spawn<fx_flagTrail>(0, 0);
        ribbon.sprite = trailSprites()[1];
        chord(world, Key::Ctrl, Key::S);
        EXPECT_EQ(ribbon.sprite == trailSprites().back(), dev);

        world.hold(Key::Shift);
        world.hold(Key::Right);
        world.run(20);
        // Shift with Right gives a developer a speed of exactly 1; anyone else must have some
        // other speed after the same 20 frames.
        EXPECT_EQ(player().velX == 1, dev);
        world.release(Key::Shift);

        chord(world, Key::Ctrl, Key::N);
        EXPECT_EQ(any<oNode>(), dev);
    }
}

TEST(Developer, AlonePansTheCameraAndSeesTheFrameTimes) {
    for (bool dev : {false, true}) {
        TestWorld world(yard, developer(dev));
        toggleFPS();
        EXPECT_EQ(global<Host>().debugOverlay, dev);

        // Debug mode is asked for in both passes. With it, Ctrl and Right pan the camera and leave
        // her standing; without the developer marker, the same keys walk her away and the offset
        // stays at zero.
        toggleDebugMode(true);
        const Real startX = player().x;
        world.hold(Key::Ctrl);
        world.hold(Key::Right);
        world.run(10);
        EXPECT_EQ(camera().debugOffsetX > 0, dev);
        EXPECT_EQ(player().x == startX, dev);
    }
}

TEST(Developer, AloneKeepsTheHUDWhenThePauseMenuIsHidden) {
    for (bool dev : {false, true}) {
        TestWorld world(yard, developer(dev));
        world.tap(Key::Escape);
        // Gets past the pause's opening phases, so that Alt reaches an open menu.
        world.run(10);
        world.tap(Key::Alt);
        EXPECT_TRUE(game().hideUI);
        EXPECT_EQ(any<oHUD>(), dev);

        world.run();
        world.tap(Key::Escape);  // this only brings the menu back
        EXPECT_TRUE(game().paused && !game().hideUI);
    }
}

}  // namespace
}  // namespace qp
