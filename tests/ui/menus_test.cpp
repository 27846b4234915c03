/*
 * Works the paged menus through a MenuUser and checks what they list, draw, change and lead to. A
 * test usually prepares progress, settings or save files in beforeRoom, so that they are in place
 * when the room and its menu come up, and then moves by row label. Outcomes are read from live
 * state: headingFor for a room being left for, drewText for what is on screen, and SaveArea for
 * the files. Pages, notices and previews need some frames to catch up, which is why many checks
 * come after a run or a runUntil.
 */
#include <set>

#include "bosses/vazaderoz/vazaderoz.h"
#include "enemies/gauges.h"
#include "player/player.h"
#include "progress/modes.h"
#include "progress/saves.h"
#include "rivals/rudez/rudez.h"
#include "roster/tritium/leviathan.h"
#include "runtime/console.h"
#include "runtime/files.h"
#include "runtime/host.h"
#include "stage/goal.h"
#include "stage/hub/portals.h"
#include "stage/training/training_room.h"
#include "support/drawn.h"
#include "ui/bindings.h"
#include "ui/menu/portal_menus.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

using testing::Contains, testing::ElementsAre, testing::ElementsAreArray, testing::Not;

// Down is held for the menu's first 12 frames and must move nothing. Up, held afterwards, moves at
// once and wraps from row 0 to row 3, the last of four.
TEST(Menus, TheCursorWaitsRepeatsAndWraps) {
    TestWorld world(Room::menu);
    const oMenuPaged& menu = MenuUser::menu();
    world.hold(Key::Down);
    world.run(12);
    world.release(Key::Down);
    world.run();
    EXPECT_EQ(menu.cursor(), 0);

    world.hold(Key::Up);
    std::vector<int> moves;
    for (int frame = 1; frame <= 45; ++frame) {
        world.run();
        // The cursor differs from lastMCursor just in the frames in which it moved, so this notes
        // the frame of each step.
        if (menu.cursor() != menu.lastMCursor) moves.push_back(frame);
        if (frame == 1) EXPECT_EQ(menu.cursor(), 3);
    }
    // The first step comes at once, the next 19 frames later, and from then on one every 10 frames
    // for as long as the key is held.
    EXPECT_THAT(moves, ElementsAre(1, 20, 30, 40));
}

// Follows every link that leads somewhere new, and comes back with the back key.
void explore(MenuUser& user, std::set<MenuPageID>& seen) {
    const MenuPageID here = user.menu().page;
    // The set only records pages and is not asked before descending. The recursion ends because
    // rows with the back label are skipped, so a link of another name that led upwards would make
    // it run forever.
    seen.insert(here);
    // Walks a copy of the rows, since following a link changes the page that the menu's own rows
    // belong to.
    for (const MenuRow& entry : MenuPage(user.menu().rows())) {
        if (!entry.as<row::Link>() || entry.label == backLabel) continue;
        user.choose(entry.label);
        explore(user, seen);
        user.back();
        if (entry.label == "DELETE SAVE DATA") user.choose("SAVE FILES");  // its way back skips a page
        ASSERT_EQ(user.menu().page, here) << entry.label;
        // Coming back must also put the cursor on the row that was followed, not on the top of the
        // page.
        EXPECT_EQ(user.menu().cursorRow().label, entry.label);
    }
}

TEST(Menus, EveryPageIsReachedAndLeftWithEitherDevice) {
    std::set<MenuPageID> seen;
    for (bool byPad : {false, true}) {
        {
            // With a slot in use, the pages that deal with existing saves have something to offer.
            TestWorld world(Room::menu, {.beforeRoom = [] { createNewSaveFile(0); }});
            MenuUser user{world, byPad};
            explore(user, seen);
            user.choose("QUIT GAME");
            EXPECT_TRUE(global<Host>().quitRequested);
        }
        // The pause menu has pages that the main menu lacks, so it is explored too, and the same
        // set gathers both.
        TestWorld world(smallRoom, {.room = Room::neoH});
        MenuUser user{world, byPad};
        user.pause();
        explore(user, seen);
        // On the first page of the pause menu, back closes the menu and lets the game go on.
        user.back();
        EXPECT_FALSE(game().paused || any<oMenuPaged>());
        EXPECT_TRUE(any<oPlayer>());
    }
    // The expected number is taken from the enumeration, so a page added before MENU_PAGE_TRAINING
    // must also be reachable through links, or this fails.
    EXPECT_EQ(seen.size(), MENU_PAGE_TRAINING - 1);  // all but the question before a deletion
}

TEST(Menus, ThePausePageFitsThePlace) {
    const auto fromHub = [] { game().currentWorld = Room::neoH; };
    const auto rudezWaits = [] {
        // Two fourth acts are cleared here. One alone does not bring Rudez, as the level select
        // test further down shows.
        markCleared({Room::dozoridoAct3, Room::fireAct4, Room::groundAct4});
        game().lastRoom = Room::shop;
    };
    const struct {
        TestSetup setup;
        std::vector<std::string> rows;
    } cases[] = {
        {{.room = Room::neoH}, {"RESUME", "LEVEL SELECT", "EXTRAS", "RESTART LEVEL", "OPTIONS", "QUIT TO MENU"}},
        {{.room = Room::globalH, .beforeRoom = rudezWaits},
         {"RESUME", "EXTRAS", "RESTART LEVEL", "OPTIONS", "QUIT TO MENU"}},
        {{.room = Room::fireAct1}, {"RESUME", "RESTART LEVEL", "OPTIONS", "RETURN TO HUB"}},
        {{.room = Room::credits, .beforeRoom = fromHub}, {"RESUME", "RESTART CREDITS", "OPTIONS", "SKIP CREDITS"}},
        {{.room = Room::fireAct1, .beforeRoom = [&] { fromHub(), game().gameMode = GAME_MODE_STAGE_RUSH; }},
         {"RESUME", "RESTART LEVEL", "OPTIONS", "RESTART MODE", "QUIT TO MODE SELECT"}},
    };
    for (const auto& [setup, rows] : cases) {
        // The layout is the same small room in every case, so the rows can differ only through the
        // setup: the room's identity, the progress, the current world and the mode.
        TestWorld world(smallRoom, setup);
        MenuUser user{world};
        user.pause();
        EXPECT_EQ(user.labels(), rows);
    }
}

TEST(Menus, SlotsAreListedStartedLoadedAndDeleted) {
    const auto twoSlots = [] {
        createNewSaveFile(0);
        // Slots count from 0 and rows from 1, so slot 3 is the row "4: CONTINUE". It alone is
        // saved with 77 nodes, which tells it from slot 0 in the preview and after loading.
        createNewSaveFile(3);
        game().nodeBank = 77;
        SaveGame(3);
    };
    TestWorld world(Room::menu, {.beforeRoom = twoSlots});
    MenuUser user{world};
    user.choose("FILE SELECT");
    // The list runs one row past the last slot in use: slots 0 and 3 are taken, so it shows five
    // rows and then BACK.
    EXPECT_THAT(user.labels(),
                ElementsAre("1: CONTINUE", "2: NEW GAME", "3: NEW GAME", "4: CONTINUE", "5: NEW GAME", "BACK"));
    user.pointAt("4: CONTINUE");
    world.run(90);
    EXPECT_TRUE(drewText("77"));

    // Declining returns to the list of slots, where the same row can be chosen again right away.
    user.choose("BACK", "OPTIONS", "SAVE FILES", "DELETE SAVE DATA", "DELETE SAVE 1", "NO, DO NOT DELETE FILE");
    EXPECT_TRUE(saveFileExists(0));
    user.choose("DELETE SAVE 1", "!! YES, DELETE FILE !!");
    EXPECT_FALSE(saveFileExists(0));
    // After a deletion the menu finds its own way back to the main page, with no key pressed.
    world.runUntil([&] { return user.menu().page == MENU_PAGE_MAIN; }, 1200);

    user.choose("FILE SELECT", "4: CONTINUE");
    // The step down must be ignored: a cursor that moved now would point at another slot than the
    // one being loaded.
    user.next();  // deaf while the slot loads
    EXPECT_EQ(user.menu().cursorRow().label, "4: CONTINUE");
    world.runUntil([&] { return user.headingFor() == Room::neoH; });
    EXPECT_EQ(game().nodeBank, 77);
}

// Cut short, or nested far deeper than any save of ours.
TEST(Menus, ADamagedSlotSaysSoAndIsFreedWhenChosen) {
    // At about 400 KB this stays below the 1 MB limit on a save file, so it is the nesting and not
    // the size that makes the slot damaged.
    const std::string deep = R"({"ROOT": [{"obj": "game_data", "a": )" + std::string(400'000, '[');
    for (const std::string& damaged : {std::string("{\"ROOT\": ["), deep}) {
        TestWorld world(Room::menu, {.beforeRoom = [&] { static_cast<void>(writeFile("qPSave0.sav", damaged)); }});
        MenuUser user{world};
        user.choose("FILE SELECT");
        // A damaged slot still counts as taken, so the row for a new game is the second one.
        EXPECT_THAT(user.labels(), ElementsAre("1: DAMAGED", "2: NEW GAME", "BACK"));
        world.run(90);
        EXPECT_TRUE(drewText("-DAMAGED-"));

        user.confirm();
        // The first confirm only frees the slot. The file is renamed rather than deleted, and no
        // game starts until the row is chosen again.
        EXPECT_THAT(user.labels(), ElementsAre("1: NEW GAME", "BACK"));
        EXPECT_TRUE(fileExists("qPSave0.sav.damaged1") && !user.headingFor());
        world.run(30);
        EXPECT_FALSE(drewText("-DAMAGED-"));
        world.runUntil([] { return drewText("SAVE 1 IS DAMAGED"); });  // after the trophy of a new game
    }
}

// It is the player's: it keeps its slot, and is neither set aside, nor continued, nor overwritten by a new game.
TEST(Menus, ASlotThatTheGameMayNotReadSaysSoAndIsLeftAsItIs) {
    // The text is well formed, so nothing but the entry in forbidden keeps the slot from being
    // read.
    const std::string text = "{\"ROOT\": []}";
    const auto unreadable = [&] {
        static_cast<void>(writeFile("qPSave0.sav", text));
        global<SaveArea>().forbidden.insert("qPSave0.sav");
    };
    TestWorld world(Room::menu, {.beforeRoom = unreadable});
    MenuUser user{world};
    user.choose("FILE SELECT");
    EXPECT_THAT(user.labels(), ElementsAre("1: CANNOT BE READ", "2: NEW GAME", "BACK"));
    world.run(90);
    EXPECT_TRUE(drewText("-CANNOT BE READ-"));

    user.confirm();
    world.run(30);
    // Confirming changes nothing: the same rows stand, no load is queued and no room is headed
    // for.
    EXPECT_THAT(user.labels(), ElementsAre("1: CANNOT BE READ", "2: NEW GAME", "BACK"));
    EXPECT_FALSE(user.headingFor() || files().queueLoad);
    // Saving into the slot must be refused too, or the player's file would be lost to the first
    // save.
    EXPECT_FALSE(SaveGame(0));
    world.runUntil([] { return drewText("SAVE 1 CANNOT BE READ"); });
    // Compares a copy without the achievements file, which the game may write on its own. What is
    // left must be the one slot with its text unchanged, and no renamed copy beside it.
    auto saves = global<SaveArea>().memory;
    saves.erase("qPAchievements.sav");
    EXPECT_EQ(saves, (std::map<std::string, std::string, std::less<>>{{"qPSave0.sav", text}}));
}

// Scrolling over a slot again shows what the page read of it as it was entered, even after the file has changed; the
// next visit reads it anew.
TEST(Menus, TheFilePageReadsEachSlotOnceAVisit) {
    const auto oneSlot = [] {
        createNewSaveFile(0);
        game().nodeBank = 77;
        SaveGame(0);
    };
    TestWorld world(Room::menu, {.beforeRoom = oneSlot});
    MenuUser user{world};
    user.choose("FILE SELECT");
    world.run(90);
    ASSERT_TRUE(drewText("77"));

    std::string file = readFile("qPSave0.sav").value();
    // Replaces every 77 in the file by 55, wherever it stands. The length stays the same, and the
    // loop ends because no replacement can form a new 77.
    for (size_t at; (at = file.find("77")) != file.npos;) file.replace(at, 2, "55");
    ASSERT_TRUE(writeFile("qPSave0.sav", file));
    // The cursor has to leave the row and return, since that is when a page that read its slots
    // again would show 55.
    user.pointAt("2: NEW GAME");
    user.pointAt("1: CONTINUE");
    world.run(90);
    EXPECT_TRUE(drewText("77") && !drewText("55"));

    // Leaving the page and entering it again is what makes it read the files anew.
    user.choose("BACK", "FILE SELECT");
    user.pointAt("1: CONTINUE");
    world.run(90);
    EXPECT_TRUE(drewText("55"));
}

// A slot too large to read says so in the log each time it is read: not as the menu opens, and once a visit of the
// file page however often the highlight passes it.
TEST(Menus, TheFilePageReadsNoSlotBeforeItIsEntered) {
    TestWorld world(Room::menu, {.beforeRoom = [] {
                        // One byte above the limit, put straight into the area's memory.
                        global<SaveArea>().memory["qPSave0.sav"] = std::string(maxSaveAreaFile + 1, ' ');
                    }});
    const auto reads = [] {
        // Reads are counted by their complaints: each attempt at the oversized file leaves one
        // such line in the log.
        return std::ranges::count(global<Console>().lines, "Could not read qPSave0.sav: larger than 1 MB");
    };
    MenuUser user{world};
    world.run(10);
    EXPECT_EQ(reads(), 0);
    user.choose("FILE SELECT");
    // Passes the slot twice, with other rows between, and still only the read made on entering the
    // page may be in the log.
    for (const char* row : {"2: NEW GAME", "1: DAMAGED", "BACK", "1: DAMAGED"}) user.pointAt(row);
    world.run(10);
    EXPECT_EQ(reads(), 1);
    user.choose("BACK", "FILE SELECT");
    EXPECT_EQ(reads(), 2);
}

// As another tab of the browser does: it has moved the first slot to the second while this one was not looking.
TEST(Menus, TheFilePageAsksForWhatOtherGamesChangedAndShowsIt) {
    int asked = 0;
    TestWorld world(Room::menu, {.beforeRoom = [&] {
                        createNewSaveFile(0);
                        // Counts how often the page asks for changes made elsewhere. The answer
                        // false means that there is nothing to wait for, so a chosen row acts at
                        // once.
                        global<SaveArea>().lookElsewhere = [&] { return ++asked, false; };
                    }});
    MenuUser user{world};
    user.choose("FILE SELECT");
    EXPECT_EQ(asked, 1);
    EXPECT_THAT(user.labels(), ElementsAre("1: CONTINUE", "2: NEW GAME", "BACK"));

    SaveArea& area = global<SaveArea>();
    // Moves the save from the first slot to the second without going through the game, as another
    // window would.
    area.memory["qPSave1.sav"] = area.memory.extract("qPSave0.sav").mapped();
    // The page notices the change by this counter, and one frame is enough for it to list the
    // slots again.
    area.changesElsewhere++;
    world.run(1);
    EXPECT_THAT(user.labels(), ElementsAre("1: NEW GAME", "2: CONTINUE", "3: NEW GAME", "BACK"));
    user.choose("2: CONTINUE");
    world.runUntil([&] { return user.headingFor() == Room::neoH; });
    EXPECT_EQ(asked, 2);  // once more as the row was chosen
}

// The page was read before another game started the first slot, or deleted it: in the browser the row waits for the
// other tabs' changes, which come a few frames later; on the desktop the folder is already as they left it.
TEST(Menus, AStaleSlotRowActsOnTheSlotAsItNowStands) {
    const struct {
        bool browser, startedElsewhere;
        const char *chosen, *notice, *nowReads;
    } cases[] = {
        {true, true, "1: NEW GAME", "SAVE 1 WAS STARTED IN ANOTHER WINDOW", "1: CONTINUE"},
        {false, true, "1: NEW GAME", "SAVE 1 WAS STARTED IN ANOTHER WINDOW", "1: CONTINUE"},
        {true, false, "1: CONTINUE", "SAVE 1 WAS DELETED IN ANOTHER WINDOW", "1: NEW GAME"},
        {false, false, "1: CONTINUE", "SAVE 1 WAS DELETED IN ANOTHER WINDOW", "1: NEW GAME"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.chosen + std::string(test.browser ? " in the browser" : " on the desktop"));
        int asked = 0;
        // What the other game wrote. It is compared whole at the end, so a new game that overwrote
        // the slot would show.
        const std::string theirs = R"({"ROOT": [{"obj": "game_system", "nodeBank": 481, "gameVersion": "0.3"}]})";
        TestWorld world(Room::menu, {.beforeRoom = [&] {
                            SaveArea& area = global<SaveArea>();
                            // For a deletion the slot must exist before the page reads it; for a
                            // start it must still be empty then.
                            if (!test.startedElsewhere) area.memory["qPSave0.sav"] = theirs;
                            if (test.browser) area.lookElsewhere = [&] { return ++asked, true; };
                        }});
        MenuUser user{world};
        user.choose("FILE SELECT");
        world.run(5);
        SaveArea& area = global<SaveArea>();
        // Ends the look that entering the page began, so that choosing the row begins one of its
        // own.
        area.looking = false;
        auto change = [&] {
            if (test.startedElsewhere)
                area.memory["qPSave0.sav"] = theirs;
            else
                area.memory.erase("qPSave0.sav");
        };
        // On the desktop the file changes before the row is chosen, and the page still shows the
        // old label when it is.
        if (!test.browser) change();

        user.choose(test.chosen);
        if (test.browser) {
            world.run(10);
            // Ten frames on, the choice is still only remembered, because the other windows have
            // not answered yet.
            EXPECT_TRUE(user.menu().chosenAfterLook);
            // The order matters: the change is in place and counted before the look ends, since
            // the end of the look is what lets the waiting choice act.
            change();
            area.changesElsewhere++;
            area.looking = false;
        }
        world.runUntil([&] { return drewText(test.notice); });  // after the achievement that the page grants
        EXPECT_TRUE(drewText(test.notice));
        EXPECT_FALSE(user.menu().chosenAfterLook);
        // The row does not do what it said when it was chosen. No room is headed for, and the
        // player sees the notice and the new label instead.
        EXPECT_EQ(user.headingFor(), std::nullopt);
        EXPECT_EQ(user.labels().front(), test.nowReads);
        EXPECT_EQ(readFile("qPSave0.sav"), test.startedElsewhere ? std::optional(theirs) : std::nullopt);
        // The browser is asked twice, on entering the page and on choosing the row. On the desktop
        // there is nobody to ask.
        EXPECT_EQ(asked, test.browser ? 2 : 0);
    }
}

TEST(Menus, EverySwitchChangesWhatItNames) {
    TestWorld world(smallRoom);
    MenuUser user{world};
    const struct {
        const char *page, *label;
        // A reference to the live setting, so reading it again after a confirm shows the change. A
        // setting of another type than bool would bind to a temporary copy and never appear to
        // change.
        const bool& setting;
        bool survivesDefaults = false;
    } switches[] = {
        {"ACCESSIBILITY", "HOLD TO ATTACK", globals().punchHold},
        {"ACCESSIBILITY", "HOLD TO WALLJUMP", globals().jumpHold},
        {"ACCESSIBILITY", "FRAME-BASED TIMER", globals().frameBasedTimer, true},
        {"ACCESSIBILITY", "OUTLINE ENEMIES", globals().outlineEnemies},
        {"ACCESSIBILITY", "BOSS BG DISTORTION", globals().disableDistortion},
        {"MISC.", "DAMAGE NUMBERS", globals().damageText},
        {"MISC.", "VISUAL GAMEPAD", bindings().gpVisual},
        {"MISC.", "SHOW INPUT DIRECTION", globals().directionCursor, true},
        {"MISC.", "AUTO NEXT LEVEL", globals().autoNextLevel},
        {"MISC.", "ATTACK HITSTOP", game().useHitstop},
        {"VIDEO", "FULLSCREEN", global<Host>().fullscreen},
        {"VIDEO", "SHOW FPS", game().showFPS},
        {"VIDEO", "HIDE MAIN HUD", game().hideHUD},
    };
    user.pause();
    user.choose("OPTIONS");
    for (const auto& [page, label, setting, survivesDefaults] : switches) {
        // Also stands for the default: after DEFAULTS the setting must be back at this value, so a
        // switch that starts out different from its default would fail below.
        const bool before = setting;
        user.choose(page, label);
        EXPECT_NE(setting, before) << label;
        user.choose("DEFAULTS", "BACK");
        // True on both sides for the two switches that DEFAULTS leaves alone, false on both sides
        // for the rest.
        EXPECT_EQ(setting != before, survivesDefaults) << label;
    }
}

TEST(Menus, TheDamageNumbersSwitchTurnsOffWhatTheFileTurnedOn) {
    // The switch starts out on, as if loaded so, and a single confirm must turn it off.
    TestWorld world(smallRoom, {.beforeRoom = [] { globals().damageText = true; }});
    MenuUser user{world};
    user.pause();
    user.choose("OPTIONS", "MISC.", "DAMAGE NUMBERS");
    EXPECT_FALSE(damageNumbersAreOn());
}

TEST(Menus, ASliderFollowsTheKeysAndACycleWaitsForConfirm) {
    TestWorld world(smallRoom);
    MenuUser user{world};
    user.pause();
    // The last confirm takes hold of the slider, and from then on Right changes the volume instead
    // of moving along the menu.
    user.choose("OPTIONS", "AUDIO", "MUSIC VOLUME");
    world.hold(Key::Right);
    world.run(10);
    // The mixer follows while the key is still down, with nothing to confirm.
    EXPECT_NEAR(global<Mixer>().musicGain, 0.3, 1e-9);
    EXPECT_TRUE(drewText("30%"));
    world.run(100);
    world.release(Key::Right);
    // Held far longer than the slider needs, the volume stops at exactly 1.
    EXPECT_EQ(globals().musicVol, 1);

    user.back();  // only lets go of it
    user.choose("BACK", "ACCESSIBILITY");
    user.pointAt("GAME SPEED");
    for (int i = 0; i < 3; ++i) user.right();
    EXPECT_TRUE(drewText("< 150% (Fastest)"));
    // The row already shows 150%, but the setting keeps its old index until the confirm below.
    EXPECT_EQ(globals().gameSpeedArrIdx, 2);
    user.confirm();
    user.choose("BACK", "BACK", "RESUME");
    // 150% of 60 frames a second.
    EXPECT_EQ(frameRate(), 90);
}

TEST(Menus, TheLevelSelectGrowsActByActAndShowsRecords) {
    {
        TestWorld world(Room::levelSelect);
        EXPECT_THAT(MenuUser::labels(), ElementsAre("RETURN", "TRAINING ROOM", "CENTRAL DIST. HUB", "CENTRAL DIST. A1",
                                                    "GAME INTRO", "TUTORIAL"));
    }
    // Clearing an act brings the next one and no more: with windAct1 cleared, A2 is listed and A3
    // is not.
    TestWorld world(Room::levelSelect, {.beforeRoom = [] { markCleared({Room::dozoridoAct3, Room::windAct1}); }});
    MenuUser user{world};
    EXPECT_THAT(user.labels(), Not(Contains("NITRA DIST. A3")));
    for (auto [label, hasRecord] : {std::pair("SHOP", false), std::pair("NITRA DIST. A2", true)}) {
        user.pointAt(label);
        world.run(30);
        EXPECT_EQ(drewText("BEST SCORES"), hasRecord) << label;
    }
    // The cursor still stands on the loop's last row, "NITRA DIST. A2".
    user.confirm();
    EXPECT_EQ(user.headingFor(), Room::windAct2);
}

// The districts' hubs, the Phospha shaft and Tritium's acts are played where the level and developer selects send her,
// with the stage cleared that brings each row.
TEST(Menus, TheDistrictRowsOfTheLevelAndDeveloperSelectsLeadIntoTheirRooms) {
    const struct {
        std::string_view label;
        Room room;
        // Something that the room itself must hold, so the test sees that its contents were loaded
        // and not just that its name was reached.
        Kind landmark;
        Room cleared;
    } rows[] = {{"PHOSPHA DIST. HUB", Room::groundH, kind<oGHPortalBig>, Room::groundAct1},
                {"PHOSPHA DIST. A2", Room::groundAct2, kind<oDrillBoss>, Room::groundAct1},
                {"NITRA DIST. HUB", Room::windH, kind<oGHPortalBig>, Room::groundAct1},
                {"TRITIUM DIST. HUB", Room::waterH, kind<oGHPortalBig>, Room::waterAct2},
                {"TRITIUM DIST. A1", Room::waterAct1, kind<oGoal>, Room::waterAct2},
                {"TRITIUM DIST. A3", Room::waterAct3, kind<oEnemyLevi>, Room::waterAct2}};
    for (const Room select : {Room::levelSelect, Room::devLevelSelect}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.label);
            TestWorld world(select, {.beforeRoom = [&] { markCleared({Room::dozoridoAct3, row.cleared}); }});
            MenuUser user{world};
            user.choose(row.label);
            EXPECT_EQ(user.headingFor(), row.room);
            world.runUntil([&] { return room() == row.room; }, 300);
            EXPECT_TRUE(first(row.landmark));
        }
    }
}

// Rudez's bridge is on the level select once she waits, and stays there after she is beaten; the developer select
// always has it.
TEST(Menus, TheLevelAndDeveloperSelectsLeadToRudezsBridge) {
    {
        // One fourth act is not enough to bring the row.
        TestWorld world(Room::levelSelect, {.beforeRoom = [] { markCleared({Room::dozoridoAct3, Room::fireAct4}); }});
        EXPECT_THAT(MenuUser::labels(), Not(Contains("RUDEZ BATTLE")));
    }
    // With dozoridoBoss2 cleared as well she counts as beaten, and the row has to stay.
    const auto beaten = [] { markCleared({Room::dozoridoAct3, Room::fireAct4, Room::waterAct4, Room::dozoridoBoss2}); };
    for (const auto& [select, label] :
         {std::pair{Room::levelSelect, "RUDEZ BATTLE"}, std::pair{Room::devLevelSelect, "CHALLENGE BOSS 1"}}) {
        SCOPED_TRACE(label);
        TestWorld world(select, {.beforeRoom = beaten});
        MenuUser user{world};
        user.choose(label);
        world.runUntil([] { return room() == Room::dozoridoBoss2; }, 300);
        EXPECT_TRUE(any<oRudez>());
    }
}

TEST(Menus, AModeStartsOnlyOnceItIsConfirmed) {
    // Starts in another mode, so that the check for story mode below shows that the mode select
    // has dropped the old one.
    TestWorld world(Room::modeSelect, {.beforeRoom = [] { game().gameMode = GAME_MODE_STAGE_RUSH; }});
    MenuUser user{world};
    // The first choice is taken back on its confirm page, and the second one is left waiting
    // there. Neither may set the mode.
    user.choose("BOSS RUSH", "BACK", "BOSS RUSH: PURE");
    EXPECT_EQ(getGameMode(), GAME_MODE_STORY);
    user.choose("START GAME MODE");
    EXPECT_EQ(getGameMode(), GAME_MODE_BOSS_RUSH_PURE);
}

TEST(Menus, TheHubMenuColoursItsPortalAndClosesOnStartWithoutPausing) {
    TestWorld world(smallRoom, {.room = Room::globalH});
    // The portal has to exist before the menu, which colours it by the row under the cursor.
    const oGHPortalBig& portal = spawn<oGHPortalBig>(100, 0);
    spawn<oMenuHubSelect>(0, 0);
    MenuUser user{world};
    EXPECT_EQ(user.labels().size(), 6);
    user.pointAt("NITRA DISTRICT");
    EXPECT_EQ(portal.palette, 3);

    // Escape is also the pause key. The press that closes this menu must not open the pause menu
    // as well.
    user.press(Key::Escape);
    world.run(10);
    EXPECT_FALSE(any<oMenuPaged>() || game().paused);
    EXPECT_EQ(portal.palette, 0);
}

TEST(Menus, TheOriginMenuKeepsAnUnbeatenFoeSecret) {
    // Clearing the seed brings the row of the foe, whose name stays hidden until it is beaten.
    TestWorld world(smallRoom, {.room = Room::originH, .beforeRoom = [] { markCleared({Room::originSeed}); }});
    spawn<oMenuOGNSelect>(0, 0);
    MenuUser user{world};
    EXPECT_THAT(user.labels(), ElementsAre("CANCEL", "ORIGIN SEED", "VS ?????"));
    user.choose("VS ?????");
    EXPECT_EQ(user.headingFor(), Room::originSeedSceneF);
}

TEST(Menus, TheTrainingMenuSetsUpThePractice) {
    TestWorld world(smallRoom, {.room = Room::training_room});
    // The small room holds no controller, so one is spawned before the pause, for the menu to act
    // on.
    controller_training& training = spawn<controller_training>(400, 140);
    MenuUser user{world};
    user.pause();
    // Going to the options and back must not undo the switch.
    user.choose("INF. PLAYER HP", "OPTIONS", "BACK");
    EXPECT_TRUE(training.infPlayerHP);

    user.pointAt("SPAWN ENEMY");
    // Only turns the cycle to its second option. The controller takes the kind over at the
    // confirm.
    user.right();
    user.confirm();
    EXPECT_EQ(training.enemyToSpawn.name(), "oEnemy");
    user.choose("RESET ROOM");
    EXPECT_FALSE(any<oMenuPaged>() || game().paused);
}

TEST(Menus, TheTrainingMenuOffersTheEnemiesOfItsDistrictInTheirOrder) {
    const std::pair<Room, std::vector<std::string>> lists[] = {
        {Room::neoH,
         {"Sandbag", "Pawnzero", "Rookman", "Donut Deputy", "Firefly", "Mortarphant", "Sentreye", "Blader",
          "Riot Knight", "Hogcopter"}},
        {Room::fireH,
         {"Sandbag", "Blast Baller", "Angry Penguin", "Blaze Trooper Hive", "Blaze Trooper", "Spidrone MDL-KS",
          "Stingolin", "The Heater", "Sheriff AFAEA"}},
        {Room::groundH, {"Sandbag", "Dobbin Wedge", "Blade Sentry", "SawBlader", "PowerWheel", "Mole Hole"}},
        {Room::waterH,
         {"Sandbag", "Soul Protopawn", "Rookzero", "Spirit Shark", "Old Haven Sentreye", "Equinox Mask",
          "Wanderer Khalifa"}},
        {Room::windH,
         {"Sandbag", "Batsumaki", "Lightning Mosquito", "Flygun", "Dragonfly", "Owl Cannon", "Spray Drone"}},
    };
    for (const auto& [district, enemies] : lists) {
        const Room hub = district;
        TestWorld world(smallRoom, {.room = Room::training_room, .beforeRoom = [hub] {
                                        markCleared({Room::dozoridoAct3});
                                        // The current world decides which district's enemies the
                                        // training room offers.
                                        game().currentWorld = hub;
                                    }});
        SCOPED_TRACE(roomName(hub));
        spawn<controller_training>(400, 140);
        MenuUser user{world};
        user.pause();
        const auto optionsOf = [&](std::string_view label) {
            user.pointAt(label);
            // Returned by value, so the list stays whole when the cursor goes on to the next row.
            return user.menu().cursorRow().as<row::Cycle>()->options;
        };
        EXPECT_THAT(optionsOf("SPAWN ENEMY"), ElementsAreArray(enemies));
        // The items do not depend on the district, so the same five are expected in every round.
        EXPECT_THAT(optionsOf("SPAWN ITEM"),
                    ElementsAre("Node Box", "Shield Box", "Max Box", "Invincibility", "1up Box"));
    }
}

}  // namespace
}  // namespace qp
