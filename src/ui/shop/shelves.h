// The shop's pages as data/Shop.csv and the slot make them. Each ends with its own rows and "BACK".
#pragma once

#include "ui/shop/shop.h"

namespace qp {

// Every level that is owned, and the next one of each upgrade.
Shelf setupShopUpgradeMenu();
Shelf setupShopPerksMenu();
// These two also count the collection, and reward a large one.
Shelf setupShopColorsMenu();
Shelf setupShopTrailsMenu();

}  // namespace qp
