#pragma once

#include <string>

#include "runtime/real.h"

namespace qp {

// A time as the player reads it. What is left over is cut off, not rounded, and the minutes stop at 99.
struct ClearTime {
    int minutes, seconds, hundredths;

    explicit ClearTime(Real microseconds);
    // "1:05.07", or with another mark before the hundredths.
    std::string text(char point = '.') const;
};

inline constexpr const char* noClearTime = "--:--.--";

// What the level timer shows, in microseconds. 0 in a room without one.
Real levelTime();

}  // namespace qp
