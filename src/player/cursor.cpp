/*
 * Draws a pointer on the GUI layer, 64 units from the player in the direction she holds, and
 * destroys itself once she or the cursor option is gone.
 */
#include "art/core/basics.h"
#include "core/core.h"
#include "player/markers.h"
#include "player/player.h"

namespace qp {

oPlayerCursor::oPlayerCursor() { sprite = sCursor; }

void oPlayerCursor::step() {
    constexpr Real distance = 64, size = 2;

    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || !game().useCursor) return destroy(*this);
    visible = !gameIsPaused() && (pyxa->heldX() != 0 || pyxa->heldY() != 0);
    if (!visible) return;

    rotation = directionOf(pyxa->heldX(), pyxa->heldY());
    scaleX = size;
    // At 180 degrees the rotation alone would leave the sprite upside down, so this flip rights
    // it.
    scaleY = rotation >= 90 && rotation < 270 ? -size : size;
    x = ConvertToGUI_X(pyxa->x + alongX(distance, rotation));
    y = ConvertToGUI_Y(pyxa->y + alongY(distance, rotation));
}

void oPlayerCursor::drawScreen() { drawSelf(*this); }

}  // namespace qp
