// The engine of every menu: one page at a time, a cursor on each, and what confirm and back do.
#pragma once

#include "core/globals.h"
#include "progress/achievements.h"
#include "ui/menu/row.h"

namespace qp {

// What the layouts move as they draw.
struct MenuMotion {
    Real textFlyIn = screenWidth / 2;  // dies away as the rows settle
    Real mItemXOff;                    // the slide of the label under the cursor
    Real scrollOffsetX, scrollOffsetY;
};

// The main menu and the pause menu, and the parent of all the others.
struct oMenuPaged : class_system, InputFlags, MenuMotion, PanelClock {
    std::array<MenuPage, MENU_PAGE_COUNT> menuPages;
    MenuPageID page = MENU_PAGE_MAIN;
    MenuPageID previousPage = MENU_PAGE_MAIN;  // where the last link that led deeper came from
    bool pageTransferThisFrame = false;

    std::array<int, MENU_PAGE_COUNT> mCursor{};
    int lastMCursor = 0;      // before this step's move
    int mInputCursor = 0;     // the slot of a binding row
    bool mSelected = false;   // the row has taken over the keys, and the cursor stays
    bool horizontal = false;  // left and right move the cursor
    Real fontSize = 1;

    int startDelay = 12;    // it takes no input for so long
    bool mControl = false;  // false makes it deaf for one step

    // A slot row chosen while the changes of other games are still on their way: it acts once they are in.
    std::optional<MenuRow> chosenAfterLook;

    // What the panels beside the file, achievement and tip pages show.
    bool checkedQuickStats = false, drawQuickStats = false, drawDamagedSlot = false, drawUnreadableSlot = false;
    std::vector<ListEntry> achievementList, tipList;

    void create() override;
    void step() override;
    void drawScreen() override;

    const MenuPage& rows() const { return menuPages[page]; }
    int cursor() const { return mCursor[page]; }
    MenuRow& cursorRow() { return menuPages[page][cursor()]; }
    void turnTo(MenuPageID next);
    // For a child's create event: gives it a first page of its own.
    void openOn(MenuPageID first, MenuPage firstRows, Real labelScale = 0.67);
    // Lets a tap of left or right move an index along a list, up to its ends.
    void browse(int& index, int count) const;

    // What the row under the cursor does on confirm, and in each step while it is selected.
    virtual void confirmMenuItem();
    virtual void selectedMenuItem();
};

// Makes every menu deaf for its next step, or for so many frames.
void holdMenus(int frames = 0);
// Turns the open menu, if there is one.
void turnMenuTo(MenuPageID page);

}  // namespace qp
