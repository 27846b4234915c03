/*
 * Maps window fractions into the letterboxed picture and turns an analogue trigger into a button.
 */
#include "platform/pointing.h"

#include "platform/renderer.h"
#include "runtime/host.h"
#include "runtime/math.h"

namespace qp {

ScreenPoint toScreen(Real across, Real down) {
    const Viewport picture = letterbox(windowWidth(), windowHeight());
    return {ratio(across * windowWidth() - picture.x, picture.width) * DrawList::screenArea.right,
            ratio(down * windowHeight() - picture.y, picture.height) * DrawList::screenArea.bottom};
}

void pullTrigger(Pad& pad, PadButton trigger, Real pull) {
    constexpr Real bite = 0.5, letGo = 0.4;
    // The button's present state picks the threshold: 0.45 keeps a held trigger down but doesn't
    // press a released one.
    pad.buttons.set(trigger, pull > (pad.buttons.isDown(trigger) ? letGo : bite));
}

}  // namespace qp
