/*
 * Runs a menu made of pages, each a list of rows whose control says what confirming it does. Every
 * step reads the input, then either moves the cursor or, while mSelected is set, feeds the chosen
 * slider or binding, and last handles confirm and back. Drawing picks a layout by the current
 * page. The file pages also watch for saves changed by another running game: a slot confirmed
 * during such a look is kept in chosenAfterLook and acted on once the look is over.
 */
#include "ui/menu/menu.h"

#include "art/ui/menus.h"
#include "core/core.h"
#include "core/pause.h"
#include "progress/saves.h"
#include "runtime/files.h"
#include "sound/common.h"
#include "ui/config.h"
#include "ui/menu/controls.h"
#include "ui/menu/layouts.h"
#include "ui/menu/pages.h"

namespace qp {
namespace {

// Once on the press, and again and again after a short wait.
bool repeats(bool tapped, int holdTime) {
    // A held key fires on the press, then at 20, 30, 40 and so on.
    constexpr int holdScrollTime = 10;
    return tapped || (holdTime >= 2 * holdScrollTime && holdTime % holdScrollTime == 0);
}

// Gives -1, 0 or 1, the last from a bool. If both directions fire at once, up or left wins.
int scrollDirection(const oMenuPaged& self) {
    if (self.horizontal) {
        return repeats(self.key_left_tap, self.holdLeftTime) ? -1 : repeats(self.key_right_tap, self.holdRightTime);
    }
    return repeats(self.key_up_tap, self.holdUpTime) ? -1 : repeats(self.key_down_tap, self.holdDownTime);
}

void scrollMenuItems(oMenuPaged& self) {
    // Noted before the cursor moves, so that readQuickStats can tell in the same step that it did.
    self.lastMCursor = self.cursor();
    dynamicControlsMenus(self);

    if (const int direction = scrollDirection(self)) {
        const int mItems = std::ssize(self.rows());
        // Adding mItems keeps the sum from going negative: up from row 0 of 5 gives (0 - 1 + 5) %
        // 5 = 4. Each page has its own cursor and so keeps its place while others are shown.
        self.mCursor[self.page] = (self.cursor() + direction + mItems) % mItems;
        self.mItemXOff = 0;
        playSound(snDash);
    } else if (const auto* binding = self.cursorRow().as<row::Binding>()) {
        self.browse(self.mInputCursor, std::ssize(binding->slots));
    } else if (auto* cycle = self.cursorRow().as<row::Cycle>()) {
        // Only the index moves here. The option takes effect when the row is confirmed.
        self.browse(cycle->index, std::ssize(cycle->options));
    }
}

// The rows of the file page stand in slot order.
void readQuickStats(oMenuPaged& self) {
    // A slot is read once when the cursor comes to rest on it, not on every step. Moving away
    // clears the results, so one slot's stats never show beside another.
    if (self.cursor() != self.lastMCursor) {
        self.checkedQuickStats = self.drawQuickStats = self.drawDamagedSlot = self.drawUnreadableSlot = false;
    }
    // Only action rows stand for slots; a link such as the back row has no file to read.
    if (self.checkedQuickStats || !self.cursorRow().as<row::Action>()) return;
    debugLog(fmt::format("loading quickstats for file {}", self.cursor()));
    self.drawQuickStats = LoadQuickStats(self.cursor());
    self.drawDamagedSlot = saveFileIsDamaged(self.cursor());
    self.drawUnreadableSlot = saveFileIsUnreadable(self.cursor());
    self.checkedQuickStats = true;
}

void goBack(oMenuPaged& self) {
    const MenuRow& last = self.rows().back();
    // The first press only lets go of a selected row. Leaving the page takes another.
    if (self.mSelected) {
        self.mSelected = false;
    } else if (last.label == backLabel) {
        // A row with this label must hold a link, and must be the page's last. On a page without
        // one, back only makes its sound.
        self.turnTo(last.as<row::Link>()->target);
        dynamicControlsMenus(self);  // so that the other device's page never shows, not even for a frame
    }
    playSound(snPunchAbsorbed);
}

// One overload for each kind of control. std::visit needs them all, so a new kind won't compile
// until it is handled here.
struct Confirm {
    oMenuPaged& self;

    void operator()(const row::Plain&) const {}
    void operator()(const row::Action& action) const { action.run(); }
    void operator()(const row::Exit& exit) const { SlideTrans(exit.destination); }
    void operator()(const row::Slider&) const { self.mSelected = !self.mSelected; }
    void operator()(const row::Cycle& cycle) const { cycle.choose(cycle.index); }
    void operator()(const row::Binding&) const { confirmBinding(self); }

    void operator()(const row::Toggle& toggle) const {
        // A toggle with its own flip does the whole change itself, saving included, so the setting
        // must not be turned over again below.
        if (toggle.flip) return toggle.flip();
        *toggle.setting = !*toggle.setting;
    }

    void operator()(const row::Link& link) const {
        if (isBindingsPage(self.page)) SaveControlConfig();
        // Only a link to a later page in MenuPageID records where it came from. Links back leave
        // previousPage as it was, for confirmBinding to return to.
        if (self.page < link.target) self.previousPage = self.page;
        self.turnTo(link.target);
        // A link names one page of a pair. With a pad in hand, the link to the keyboard page ends
        // on the gamepad's within the same step.
        dynamicControlsMenus(self);
    }
};

// Null on the "BACK" row that follows the entries.
const ListEntry* entryAtCursor(const oMenuPaged& self, const std::vector<ListEntry>& entries) {
    // With 12 entries, cursor 11 gives the last and cursor 12 gives null.
    return self.cursor() < std::ssize(entries) ? &entries[self.cursor()] : nullptr;
}

// A veil that a room may lay over itself, which lifts while a menu is open.
struct game_pause : Instance {
    game_pause() { sprite = sPauseCover; }
    void step() override {
        opacity = 0.8;
        visible = !any<oMenuPaged>();
    }
};
REGISTER_KIND(game_pause);

}  // namespace

REGISTER_KIND(oMenuPaged);

void oMenuPaged::create() {
    depth = 14;  // above the HUD and the still of a pause, below the curtain
    opacity = 0;
    resetGameSpeedTemp();
    initAllMenuPages(*this);
}

void oMenuPaged::step() {
    if (game().hideUI) return;
    // turnTo sets this, and it holds until the next step begins.
    pageTransferThisFrame = false;
    // Another tab has made, changed or deleted slots since the file page was entered.
    if (saveAreaChangedElsewhere() && (page == MENU_PAGE_FILE || page == MENU_PAGE_FILE_DELETE)) {
        // Forgotten first, so that the pages are rebuilt from the slots as they now are.
        forgetSlotGlances();
        rebuildFilePages();
    }
    hasControl = mControl;
    PlayerInputCheck(*this);
    if (chosenAfterLook) {
        if (stillLookingElsewhere()) return;  // a few frames, deaf to keys
        // Emptied before it runs, so the choice is carried out once, and a choice made by the
        // action itself isn't wiped.
        const MenuRow chosen = *std::exchange(chosenAfterLook, std::nullopt);
        return std::visit(Confirm{*this}, chosen.control);
    }
    // Tested before the countdown, so the step that brings the delay to 0 still ignores input.
    mControl = startDelay <= 0;
    countDown(startDelay);
    if (!mControl) return;

    mSelected ? selectedMenuItem() : scrollMenuItems(*this);
    // Comes before the general handling of back, so on the pause page it resumes the game instead
    // of looking for a back row.
    if (key_back && page == MENU_PAGE_PAUSE && gameIsPaused()) return resumeGame();
    // Runs after the scrolling, so the stats belong to the row the cursor has just reached.
    if (page == MENU_PAGE_FILE) readQuickStats(*this);

    if (key_confirm) {
        playSound(snPunchDeep);
        confirmMenuItem();
    } else if (key_back) {
        goBack(*this);
    }
}

void oMenuPaged::drawScreen() {
    switch (page) {
        case MENU_PAGE_FILE:
        case MENU_PAGE_FILE_DELETE:
        case MENU_PAGE_FILE_DELETE_CONFIRM:
            drawMenuDevLevel(*this);
            // A slot with a damaged or unreadable file gets the warning panel in place of its
            // stats.
            if (page == MENU_PAGE_FILE && (drawDamagedSlot || drawUnreadableSlot)) {
                drawDamagedSlotPanel(*this, drawUnreadableSlot);
            } else if (page == MENU_PAGE_FILE ? drawQuickStats : page == MENU_PAGE_FILE_DELETE_CONFIRM) {
                drawFileSelectStats(*this);
            }
            return;
        case MENU_PAGE_ACHIEVEMENTS:
            drawMenuDevLevel(*this);
            return drawAchievementStats(*this, entryAtCursor(*this, achievementList));
        case MENU_PAGE_TIPS: drawMenuDevLevel(*this); return drawTipsMenu(*this, entryAtCursor(*this, tipList));
        default: return drawMenuPaged(*this);
    }
}

void oMenuPaged::turnTo(MenuPageID next) {
    // Only arriving from another page starts a fresh look at the slots; turning to the file page
    // while on it just resets the scrolling.
    if (next == MENU_PAGE_FILE && page != MENU_PAGE_FILE) {
        forgetSlotGlances();
        rebuildFilePages();
        lookForChangesElsewhere();
    }
    page = next;
    scrollOffsetX = scrollOffsetY = 0;
    pageTransferThisFrame = true;
}

void oMenuPaged::openOn(MenuPageID first, MenuPage firstRows, Real labelScale) {
    page = previousPage = first;
    menuPages[first] = std::move(firstRows);
    fontSize = labelScale;
}

// Stops at both ends instead of wrapping. Left and right tapped together cancel out.
void oMenuPaged::browse(int& index, int count) const {
    index = clamp(index + key_right_tap - key_left_tap, 0, count - 1);
}

void oMenuPaged::confirmMenuItem() {
    const MenuRow confirmed = cursorRow();  // a copy, since it may rebuild its own page
    // A slot acts as it now stands, which another game may have changed since the page read it.
    if (page == MENU_PAGE_FILE && confirmed.as<row::Action>()) {
        lookForChangesElsewhere();
        // Keeps the copy for step() to run later. The cast to void lets one statement both store
        // it and return.
        if (stillLookingElsewhere()) return void(chosenAfterLook = confirmed);
    }
    std::visit(Confirm{*this}, confirmed.control);
}

void oMenuPaged::selectedMenuItem() {
    constexpr Real sliderStep = 0.01;
    if (const auto* binding = cursorRow().as<row::Binding>()) {
        menuInputPages(*this, *binding);
    } else if (const auto* slider = cursorRow().as<row::Slider>(); slider && heldX() != 0) {
        // The slider's value is only read here; change has to store the new one. Starting at 0.30
        // with heldX at 1, five steps ask for 0.35.
        slider->change(clamp(*slider->value + heldX() * sliderStep, slider->minimum, slider->maximum));
    }
}

// Drops the buttons already read and takes control away at once. The longer delay wins, so a short
// hold can't cut a longer one off.
void holdMenus(int frames) {
    for (oMenuPaged& menu : each<oMenuPaged>()) {
        PlayerButtonReset(menu);
        menu.mControl = false;
        menu.startDelay = max(menu.startDelay, frames);
    }
}

void turnMenuTo(MenuPageID page) {
    for (oMenuPaged& menu : each<oMenuPaged>()) menu.turnTo(page);
}

}  // namespace qp
