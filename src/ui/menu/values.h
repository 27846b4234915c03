// The right half of a row: switch, slider, options or bound inputs.
#pragma once

#include "ui/menu/menu.h"

namespace qp {

struct ValueColumn {
    Real x;
    Real maxWidth;
    Color idleColor;  // away from the cursor
    Real shadow;      // under the cursor
    bool plated;      // it stands before a picture, so it needs something to be read against
};

void drawRowValue(const oMenuPaged& self, int row, Real y, const ValueColumn& column);

// The slanted tags behind a menu's text.
enum class Plate { pale, lit, dark, dim };
void drawPlate(Plate plate, Real left, Real right, Real y, Real opacity);

}  // namespace qp
