#pragma once

namespace qp {

// What a row of the shop is to the player, which decides how it is drawn and what confirming it does.
enum MenuItemType {
    MENU_ITEM_ACTION,
    MENU_ITEM_BUY,
    MENU_ITEM_BUY_UPGRADE,
    MENU_ITEM_OWNED,
    MENU_ITEM_PERK_TOGGLE,
    MENU_ITEM_COLOR_SELECT,
    MENU_ITEM_TRAIL_SELECT,
    MENU_ITEM_LOCKED,
};

}  // namespace qp
