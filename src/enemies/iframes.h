// A spell of intangibility, for the enemies and bosses that count one.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// For every step: it is intangible for as long as iFrames last.
inline void runIFrames(class_attackable& self) {
    self.intangible = self.iFrames > 0;
    countDown(self.iFrames);
}

// Makes it intangible now, and for so many frames.
inline void becomeIntangible(class_attackable& self, Real frames) {
    self.iFrames = frames;
    self.intangible = true;
}

}  // namespace qp
