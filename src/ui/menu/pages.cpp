/*
 * Builds the pages that all menus share out of the state of the room, the save slots and the
 * player's progress. initAllMenuPages gives each page a fallback, fills in those that apply, and
 * leaves the options to initOptionMenus. Conditions are worked out while a page is built, and
 * setupMenuPage then drops the rows that fail theirs, so a row's index depends on what was on
 * offer. rebuildFilePages is the way to refresh the slot lists later, since it also mends the
 * cursors.
 */
#include "ui/menu/pages.h"

#include "build_settings.h"
#include "core/core.h"
#include "core/pause.h"
#include "core/store.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "progress/saves.h"
#include "stage/checkpoint_record.h"

namespace qp {
namespace {

bool inHub() { return game().roomType == ROOM_TYPE_HUB; }
bool inStage() { return game().roomType == ROOM_TYPE_STAGE; }

MenuPage menuMain() {
    // The last two conditions are opposites, so the page has four rows in either build.
    return setupMenuPage({
        {"FILE SELECT", row::Link{MENU_PAGE_FILE}},
        {"ACHIEVEMENTS", row::Link{MENU_PAGE_ACHIEVEMENTS}},
        {"OPTIONS", row::Link{MENU_PAGE_OPTIONS}},
        {"QUIT GAME", row::Action{quitGame}, !game().htmlBuild},
        {"DOWNLOAD THE DEMO!", row::Action{[] { urlOpen(QP_DOWNLOAD_PAGE); }}, game().htmlBuild},
    });
}

// -1 if there is none.
int highestUsedSlot() {
    // Searching from the top passes over gaps: with slots 0 and 2 in use the answer is 2. The
    // bound is tested first, so slot -1 is not looked up.
    int slot = maxSaveFileNumber;
    while (slot >= 0 && !saveFileExists(slot)) --slot;
    return slot;
}

// The list ends with one free slot.
MenuPage menuFile() {
    MenuPage rows;
    // With no files this is slot 0, a single "1: NEW GAME". With slots 0 and 2 in use it is 3, and
    // the empty slot 1 is offered as a new game too. If the highest slot is taken, the cap leaves
    // no extra row.
    const int lastSlot = min(highestUsedSlot() + 1, maxSaveFileNumber);
    for (int slot = 0; slot <= lastSlot; ++slot) {
        const bool used = saveFileExists(slot);
        const char* offer = !used                        ? "NEW GAME"
                            : saveFileIsDamaged(slot)    ? "DAMAGED"
                            : saveFileIsUnreadable(slot) ? "CANNOT BE READ"
                                                         : "CONTINUE";
        rows.push_back({fmt::format("{}: {}", slot + 1, offer), row::Action{[=] {
                            // The row acts on what its label promised when the page was read, and
                            // looks at the file again only afterwards. The rebuild destroys this
                            // very row, so nothing after it may use a captured value.
                            used ? fileSelectLoadGame(slot) : fileSelectNewGame(slot);
                            // Set aside, or made or deleted by another game since the page read it.
                            if (used ? !saveFileExists(slot) : saveFileStartedElsewhere(slot)) rebuildFilePages();
                        }}});
    }
    rows.push_back(backTo(MENU_PAGE_MAIN));
    return rows;
}

MenuPage menuFileDelete() {
    MenuPage rows;
    // Gaps are skipped here, so a row's index is not its slot, and each action carries its own.
    // Slots 0 and 2 give "DELETE SAVE 1", "DELETE SAVE 3" and "BACK".
    for (int slot = 0; slot <= maxSaveFileNumber; ++slot) {
        if (!saveFileExists(slot)) continue;
        rows.push_back({fmt::format("DELETE SAVE {}", slot + 1), row::Action{[=] { queueFileDeletionMenu(slot); }}});
    }
    rows.push_back(backTo(MENU_PAGE_OPTIONS));
    return rows;
}

// One press too many, in either direction, still says no.
MenuPage menuFileDeleteConfirm() {
    const MenuRow no{"NO, DO NOT DELETE FILE", row::Link{MENU_PAGE_FILE_DELETE}};
    // The yes row carries no slot number, so the file must have been chosen before this page is
    // confirmed.
    return {no, no, {"!! YES, DELETE FILE !!", row::Action{deleteCurrentSaveFile}}, no, backTo(MENU_PAGE_FILE_DELETE)};
}

MenuRow quitRow() {
    // The order of the tests matters. A world that is the menu itself is caught before "RETURN TO
    // HUB" could lead there, and a rush mode goes before the credits. The tutorial does not count
    // as away, although it is a training room.
    const bool awayFromHub = inStage() || (game().roomType == ROOM_TYPE_TRAINING && !here().tutorial);
    if (!awayFromHub || game().currentWorld == Room::menu) return {"QUIT TO MENU", row::Exit{Room::menu}};
    if (isAlternateGameMode()) return {"QUIT TO MODE SELECT", row::Exit{Room::modeSelect}};
    if (here().creditsRun) return {"SKIP CREDITS", row::Exit{Room::globalH}};
    return {"RETURN TO HUB", row::Exit{game().currentWorld}};
}

MenuPage menuPause() {
    const bool story = !isAlternateGameMode();
    // Coordinates of 0, 0 stand for no checkpoint; one of them above zero is enough.
    const bool hasCheckpoint = !inHub() && (game().checkpointX > 0 || game().checkpointY > 0);
    return setupMenuPage({
        {"RESUME", row::Action{resumeGame}},
        {"RETRY (CHECKPOINT)", row::Action{[] { roomRestart(); }}, hasCheckpoint},
        {"LEVEL SELECT", row::Exit{Room::levelSelect}, inHub() && story && !RudezBattleRequired()},
        {"EXTRAS", row::Link{MENU_PAGE_EXTRAS}, inHub()},
        {here().creditsRun ? "RESTART CREDITS" : "RESTART LEVEL", row::Action{restartLevel}},
        {"SKIP TO BOSS", row::Action{roomBossSkipRestart}, inStage() && story && checkBossCheckpoint(room())},
        {"OPTIONS", row::Link{MENU_PAGE_OPTIONS}},
        {"RESTART MODE", row::Action{resetAltGameMode}, !story && !inHub()},
        quitRow(),
    });
}

MenuPage menuExtras() {
    // The page is built outside hubs too, where just "BACK" remains; the pause page links to it
    // only in a hub.
    const bool inStoryHub = inHub() && !isAlternateGameMode();
    return setupMenuPage({
        {"TIPS & TECH", row::Link{MENU_PAGE_TIPS}, inHub()},
        {"ACHIEVEMENTS", row::Link{MENU_PAGE_ACHIEVEMENTS}, inHub()},
        {"REWATCH SCENES", row::Exit{Room::sceneSelect}, inStoryHub && stageCleared(Room::dozoridoAct3)},
        {"OTHER GAME MODES", row::Exit{Room::modeSelect}, inStoryHub && stageCleared(Room::finalBattle)},
        backTo(MENU_PAGE_PAUSE),
    });
}

MenuPage listOf(const std::vector<ListEntry>& entries) {
    MenuPage rows;
    // Row i is entry i, so "BACK" lies one past the end of the list, and a lookup by cursor must
    // allow for it.
    for (const ListEntry& entry : entries) rows.push_back({entry.label});
    rows.push_back(backTo(here().mainMenu ? MENU_PAGE_MAIN : MENU_PAGE_EXTRAS));
    return rows;
}

}  // namespace

void rebuildFilePages() {
    for (oMenuPaged& menu : each<oMenuPaged>()) {
        for (MenuPageID page : {MENU_PAGE_FILE, MENU_PAGE_FILE_DELETE}) {
            menu.menuPages[page] = page == MENU_PAGE_FILE ? menuFile() : menuFileDelete();
            // A list may have shrunk under the cursor: at row 3 of a page that now has three rows,
            // it moves to row 2. "BACK" is there in any case, so the result is not negative.
            menu.mCursor[page] = std::min(menu.mCursor[page], static_cast<int>(menu.menuPages[page].size()) - 1);
        }
        menu.checkedQuickStats = false;
    }
}

void initAllMenuPages(oMenuPaged& self) {
    auto& pages = self.menuPages;
    // This comes first because it overwrites every page. It leaves none empty, which matters as
    // cursorRow indexes without a check.
    pages.fill({backTo(MENU_PAGE_MAIN)});

    pages[MENU_PAGE_MAIN] = menuMain();
    if (here().mainMenu) {
        // The slot list is read as the page is entered, once a visit (see oMenuPaged::turnTo).
        pages[MENU_PAGE_FILE_DELETE] = menuFileDelete();
        pages[MENU_PAGE_FILE_DELETE_CONFIRM] = menuFileDeleteConfirm();
    }
    pages[MENU_PAGE_PAUSE] = menuPause();
    pages[MENU_PAGE_EXTRAS] = menuExtras();
    // The menu keeps the entries that the rows are made from, so the panel and the list agree.
    pages[MENU_PAGE_ACHIEVEMENTS] = listOf(self.achievementList = setupAchievementsMenu());
    pages[MENU_PAGE_TIPS] = listOf(self.tipList = setupTipMenu());
    initOptionMenus(self);
}

}  // namespace qp
