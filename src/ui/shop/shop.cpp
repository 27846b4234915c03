/*
 * Stocks the shop's pages and carries out what confirming a row means. stock() stores the menu
 * rows and the wares behind them together, so one cursor position finds both. What a confirm does
 * goes by the type of the ware under the cursor: plain rows fall through to the paged menu, goods
 * for sale first raise a question, and toggles and cosmetics take effect at once. A deal that
 * comes off is saved, and then the four pages of goods are rebuilt, so that their rows follow what
 * is owned.
 */
#include "ui/shop/shop.h"

#include "core/core.h"
#include "progress/saves.h"
#include "progress/unlocks.h"
#include "sound/common.h"
#include "ui/shop/shelves.h"

namespace qp {
namespace {

void stock(oMenuShop& self, MenuPageID page, Shelf shelf) {
    MenuPage& rows = self.menuPages[page];
    rows.clear();
    for (const Ware& ware : shelf) rows.push_back(ware.row);
    // Pulls the cursor back when the page has become shorter: at row 7 of a page that now has 5
    // rows, it moves to 4. An empty shelf would leave it at -1.
    self.mCursor[page] = min(self.mCursor[page], static_cast<int>(rows.size()) - 1);
    self.shelves[page] = std::move(shelf);
}

void shopReturnToHub(Room hub) {
    SaveCurrentFile();
    SlideTrans(hub);
}

Shelf menuShop() {
    // Once the room has started, the last room is the shop itself.
    const Room cameFrom = game().lastRoom.value_or(game().currentWorld);
    return {
        {{"UPGRADES", row::Link{MENU_PAGE_SHOP_UPGRADES}}, "Let's strengthen your innate power."},
        {{"PERKS", row::Link{MENU_PAGE_SHOP_PERKS}}, "Play around with some toggleable abilities."},
        {{"COLORS", row::Link{MENU_PAGE_SHOP_COLORS}}, "Want to customize your look?"},
        {{"TRAILS", row::Link{MENU_PAGE_SHOP_TRAILS}}, "Want to customize your look?"},
        {{"RETURN TO HUB", row::Action{[=] { shopReturnToHub(cameFrom); }}}, "You can return to where you were."},
    };
}

// Whatever has changed is saved at once.
void closeDeal(bool done) {
    playSound(done ? snNode4 : snHit);
    if (!done) return;
    SaveCurrentFile();
    refreshShopMenu();
}

bool purchase(const Ware& ware) {
    // The bank is charged only after buy() has succeeded, so a purchase that comes to nothing
    // costs nothing.
    if (!ware.buy()) return false;
    game().nodeBank -= ware.cost;
    return true;
}

void askOrBuy(oMenuShop& self, const Ware& ware) {
    // The second confirm arrives here with mSelected set. It clears the question whatever the
    // answer, and buys only on 1.
    if (std::exchange(self.mSelected, false)) {
        if (self.choice == 1) closeDeal(purchase(ware));
    } else if (game().nodeBank >= ware.cost) {
        self.mSelected = true;
        // Starts on "NO", so two quick confirms do not spend nodes.
        self.choice = 0;
    } else {
        playSound(snHit);
    }
}

void animate(oMenuShop& self) {
    constexpr int zigPeriod = 64, animPeriod = 3600;
    self.zagFlyIn = Approach(self.zagFlyIn, self.mSelected, 0.2);
    self.zigOff = (self.zigOff + 2) % zigPeriod;
    self.fps12AnimFrame = (self.fps12AnimFrame + 0.2) % animPeriod;
}

}  // namespace

REGISTER_KIND(oMenuShop);

void oMenuShop::create() {
    oMenuPaged::create();
    initUnlocksMap();
    initPerksMap();
    openOn(MENU_PAGE_SHOP, {});
    stock(*this, MENU_PAGE_SHOP, menuShop());
    refreshShopMenu();
    checkNumberOfPerks();
    portrait = randomInt(0, 1);
}

void oMenuShop::step() {
    animate(*this);
    oMenuPaged::step();
    if (pageTransferThisFrame) refreshShopMenu();
    if (pageTransferThisFrame || cursor() != lastMCursor) greeting = false;
}

void oMenuShop::confirmMenuItem() {
    const Ware ware = cursorWare();  // a copy, since a deal restocks the shelves
    switch (ware.type) {
        case MENU_ITEM_ACTION: return oMenuPaged::confirmMenuItem();
        case MENU_ITEM_BUY:
        case MENU_ITEM_BUY_UPGRADE: return askOrBuy(*this, ware);
        case MENU_ITEM_PERK_TOGGLE: return closeDeal(togglePerk(ware.key));
        case MENU_ITEM_COLOR_SELECT: return closeDeal(setCosmeticColorID(*ware.id));
        case MENU_ITEM_TRAIL_SELECT: return closeDeal(setCosmeticTrailID(*ware.id));
        case MENU_ITEM_OWNED:
        case MENU_ITEM_LOCKED: return;
    }
}

void oMenuShop::selectedMenuItem() { browse(choice, 2); }

void refreshShopMenu() {
    for (oMenuShop& shop : each<oMenuShop>()) {
        stock(shop, MENU_PAGE_SHOP_UPGRADES, setupShopUpgradeMenu());
        stock(shop, MENU_PAGE_SHOP_PERKS, setupShopPerksMenu());
        stock(shop, MENU_PAGE_SHOP_COLORS, setupShopColorsMenu());
        stock(shop, MENU_PAGE_SHOP_TRAILS, setupShopTrailsMenu());
    }
}

}  // namespace qp
