// The counter where banked nodes buy upgrades, perks, colours and trails.
#pragma once

#include <map>

#include "ui/menu/menu.h"
#include "ui/menu_item.h"

namespace qp {

// A row of the shop, with all that the screen tells about it.
struct Ware {
    MenuRow row;
    std::string description;
    MenuItemType type = MENU_ITEM_ACTION;  // of a row that is not for sale, and acts like any menu's
    std::string key;
    Real cost;
    std::function<bool()> buy;  // false if nothing came of it
    Sprite picture;             // of an upgrade or a perk
    std::optional<int> id;      // of a colour or a trail
    int preview = 0;            // its palette row, or its ribbon

    bool isForSale() const { return type == MENU_ITEM_BUY || type == MENU_ITEM_BUY_UPGRADE; }
};
using Shelf = std::vector<Ware>;

// The whole screen of the shop room. While a row is selected, it asks whether she is sure.
struct oMenuShop : oMenuPaged {
    std::map<MenuPageID, Shelf> shelves;  // row for row with the pages
    bool greeting = true;                 // nothing has been looked at yet
    int choice = 0;                       // 0 is "NO", 1 is "YES"

    int portrait = 0;
    Real zagFlyIn;  // how far the band behind the question is out
    int zigOff = 0;
    Real fps12AnimFrame;

    void create() override;
    void step() override;
    void drawScreen() override;
    void confirmMenuItem() override;
    void selectedMenuItem() override;

    const Ware& cursorWare() const { return shelves.at(page)[cursor()]; }
};

// Restocks the shop, if it is open, from what is owned and on offer now.
void refreshShopMenu();

}  // namespace qp
