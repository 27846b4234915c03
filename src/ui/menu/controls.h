// The pages on which inputs are bound.
#pragma once

#include "ui/menu/menu.h"

namespace qp {

void initControlMenus(oMenuPaged& self);

// The keyboard's, the mouse's, and the gamepad's two.
bool isBindingsPage(MenuPageID page);

// Swaps such a page for its twin when the other device is picked up.
void dynamicControlsMenus(oMenuPaged& self);

// Starts or stops waiting for an input.
void confirmBinding(oMenuPaged& self);
// One step of that wait.
void menuInputPages(oMenuPaged& self, const row::Binding& binding);

}  // namespace qp
