// How scenes pose their two doubles, Pyxa's and Zevuv's. Each acts on every double of its kind; an empty sprite
// changes nothing.
#pragma once

#include "runtime/asset.h"
#include "runtime/real.h"

namespace qp {

// Shows the sprite from its first frame, and forgets any that was queued.
void setPlayerCutsceneSprite(Sprite sprite);
// Shows the sprite once the current animation has ended.
void queuePlayerCutsceneSprite(Sprite sprite);
void setPlayerCutsceneCoords(Real x, Real y);
void setZevuvCutsceneSprite(Sprite sprite);
void setZevuvCutsceneCoords(Real x, Real y);
// Stops everything, the scene too, for that many frames; only what is marked to ignore a hitstop goes on.
void setCutsceneHitstopFrames(Real frames);

}  // namespace qp
