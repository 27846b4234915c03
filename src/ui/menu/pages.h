// The pages that every menu has. What they offer is judged once, when the menu opens; the file pages again as they are
// entered.
#pragma once

#include "ui/menu/menu.h"

namespace qp {

void initAllMenuPages(oMenuPaged& self);
// The file pages of every menu, as the slots' files are now: after one was set aside, or as a visit of them begins.
void rebuildFilePages();

// The options page and all that lies behind it.
void initOptionMenus(oMenuPaged& self);

}  // namespace qp
