// The pages that every menu has. What they offer is judged once, when the menu opens.
#pragma once

#include "ui/menu/menu.h"

namespace qp {

void initAllMenuPages(oMenuPaged& self);

// The options page and all that lies behind it.
void initOptionMenus(oMenuPaged& self);

}  // namespace qp
