#pragma once

namespace qp {

// What a row of a menu is, which decides how it is drawn and what confirming it does.
enum MenuItemType {
    MENU_ITEM_ACTION,
    MENU_ITEM_PAGE_LINK,
    MENU_ITEM_SLIDER,
    MENU_ITEM_TOGGLE,
    MENU_ITEM_CYCLE,
    MENU_ITEM_BINDING,

    MENU_ITEM_BUY,
    MENU_ITEM_BUY_CONFIRM,
    MENU_ITEM_OWNED,
    MENU_ITEM_BUY_UPGRADE,
    MENU_ITEM_MAXED,
    MENU_ITEM_PERK_TOGGLE,
    MENU_ITEM_COSMETIC_OWNED,
    MENU_ITEM_COLOR_SELECT,
    MENU_ITEM_TRAIL_SELECT,
    MENU_ITEM_LOCKED,

    MENU_ITEM_ACHIEVEMENT,
    MENU_ITEM_TIP,
};

}  // namespace qp
