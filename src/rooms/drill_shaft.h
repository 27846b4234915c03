#pragma once

#include "gimmicks/zones/wind.h"

namespace qp {

// The zones of a shaft that she falls down beside the drill, as VAZADEROZ's: she hangs between its walls and steers
// up and down...
inline void shaftFall(oForceRun& zone) {
    zone.strengthX = 0;
    zone.strengthY = -12;
    zone.freefall = true;
}

// ...a draught off the floor keeps her from settling on it...
inline void shaftUpdraught(oWind& wind) {
    wind.strengthX = 0;
    wind.strengthY = -20;
}

// ...and one down its mouth, from rising out of sight.
inline void shaftLid(oWind& wind) {
    wind.strengthX = 0;
    wind.strengthY = 10;
}

}  // namespace qp
