#pragma once

#include "runtime/runtime.h"

namespace qp {

// The desktop pause. It takes three calls, which the controller's step makes: one arms it, the next frame's stills
// the picture and opens the menu, and the last puts everything to sleep.
void pauseGame();
void resumeGame();

// The training room stays awake and keeps its music.
void pauseGameTraining();
void resumeGameTraining();

// A browser gets no still and no sleep either.
void pauseGameWEB();
void resumeGameWEB();

// The look of a freeze-frame while play goes on: a close-up, in the colours of her revival or of her death.
void timeFreeze1(Real frames, const Target& target);

}  // namespace qp
