// The ways in which a menu lays out its page. Each also moves the fly-in and the scrolling on by a frame.
#pragma once

#include "ui/menu/menu.h"

namespace qp {

// Labels to the left of the screen's middle, values to the right.
void drawMenuPaged(oMenuPaged& self);
// A scrolling list of labels at the left edge.
void drawMenuDevLevel(oMenuPaged& self);
// Labels at the left edge and their values beside them, leaving the room in view.
void drawMenuTraining(oMenuPaged& self);
// Labels side by side along the bottom, with the cursor's in the middle.
void drawMenuHubSelect(oMenuPaged& self, bool cursorRowCleared);

// --- The list, for a layout that dresses it in its own way ---

struct ListLabel {
    std::string text;
    Color color;
};
struct ListStyle {
    Real maxWidth = 320;
    Real top = 0;  // rows fade as they scroll up to it, or off the screen's foot
    Real cursorShadow = 0;
    std::function<ListLabel(int row)> labelOf;  // by default its own, in white or grey
};
void drawRowList(oMenuPaged& self, const ListStyle& style);
Real listRowY(const oMenuPaged& self, int row);
// Scrolls by a notch if the cursor is near the top or the bottom.
void followCursor(oMenuPaged& self);

}  // namespace qp
