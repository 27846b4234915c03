/*
 * Poses scene doubles by writing straight into the fields of those that exist at the time of the
 * call. Nothing is remembered, so a double created later does not take the pose.
 */
#include "dialogue/cast/posing.h"

#include "core/globals.h"
#include "dialogue/cast/actors.h"
#include "player/doubles.h"

namespace qp {

void setPlayerCutsceneSprite(Sprite sprite) {
    if (!sprite) return;
    for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) {
        double_.sprite = sprite;
        double_.animFrame = 0;
        double_.spriteTo = {};
    }
}

void queuePlayerCutsceneSprite(Sprite sprite) {
    if (!sprite) return;
    for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) double_.spriteTo = sprite;
}

void setPlayerCutsceneCoords(Real x, Real y) {
    for (oPlayerCutscene2& double_ : each<oPlayerCutscene2>()) {
        double_.x = x;
        double_.y = y;
    }
}

void setZevuvCutsceneSprite(Sprite sprite) {
    if (!sprite) return;
    for (oZevuv_Cutscene& double_ : each<oZevuv_Cutscene>()) {
        double_.sprite = sprite;
        // A queued spriteTo is left in place here, and still follows when this animation ends.
        double_.animFrame = 0;
    }
}

void setZevuvCutsceneCoords(Real x, Real y) {
    for (oZevuv_Cutscene& double_ : each<oZevuv_Cutscene>()) {
        double_.x = x;
        double_.y = y;
    }
}

void setCutsceneHitstopFrames(Real frames) {
    globals().hardStop = true;
    // Replaces whatever count was running, even a longer one.
    globals().hitstopFrames = frames;
}

}  // namespace qp
