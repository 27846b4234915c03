// The player's record: how she is drawn.
#pragma once

#include "runtime/ref.h"

namespace qp {

struct fx_general;

struct PlayerLook {
    Sprite restingSprite, runningSprite, jumpingSprite, fallingSprite;
    Sprite maskSprite;
    Sprite overrideSprite;  // wins over all else; lasts one frame unless she is without control
    Sprite spriteTo;        // follows when the animation ends, in a scene
    Real idleTimer = 120;

    int palette = 0;  // the colours picked in the shop
    int ogDepth = 0;
    bool invFlash = true;
    Real noFlashFrames;
    bool ignoreSquashStretch = false;
    bool showArrows = false;
    Ref<fx_general> fx;  // a looping aura that a gimmick gave her
};

}  // namespace qp
