/*
 * Keeps two effects on the player by copying her position in every step. The aura lives on and
 * only switches its visibility with her state, while the flash of a mode change takes her form
 * once and ends with its animation. Both allow for her being gone.
 */
#include "core/effects/player_effects.h"

#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "core/game_system.h"
#include "player/player.h"

namespace qp {

fxHyperFlightAura::fxHyperFlightAura() {
    sprite = sHyperFlightAura;
    deactiveOverride = true;
}

void fxHyperFlightAura::create() {
    class_active::create();
    if (!any<oPlayer>()) destroy(*this);
}

void fxHyperFlightAura::step() {
    if (gameIsPaused()) return;
    const oPlayer* pyxa = first<oPlayer>();
    // Set before the check below, so the aura also hides when she is gone.
    visible = pyxa && pyxa->status == PLAYER_STATUS_NONE && pyxa->hyperFlight && !pyxa->timeStopped &&
              pyxa->state != PLAYER_STATE_DASH;
    if (!pyxa) return;
    x = pyxa->x + offX;
    y = pyxa->y + offY;
    depth = pyxa->depth + 10;
}

fxModeChange::fxModeChange() { sprite = sModeChange; }

// Hidden until the first step has moved it to her. Form and facing are taken just once, so the
// flash keeps them even if she turns or changes again while it plays.
void fxModeChange::create() {
    class_active::create();
    if (const oPlayer* pyxa = first<oPlayer>()) {
        visible = false;
        form = pyxa->form;
        scaleX = pyxa->facingDir;
    }
}

void fxModeChange::step() {
    // If she is gone, the flash plays to its end where it last was.
    if (const oPlayer* pyxa = first<oPlayer>()) {
        visible = true;
        x = pyxa->x;
        y = pyxa->y;
    }
    if (animation_end(*this)) destroy(*this);
}

void fxModeChange::draw() { drawSelf(*this, Shader::paletteSwap(sStanceFlashPalette, form)); }

}  // namespace qp
