#pragma once

#include <chrono>

#include "runtime/host.h"
#include "runtime/world.h"

namespace qp {

// The machine's local date and time.
Date today();

// Averages the frame rate over half a second, which is slow enough to read.
class FrameMeter {
public:
    using Clock = std::chrono::steady_clock;

    // After each frame shown, with the time it took to make.
    void count(Clock::duration work, Host& host);

private:
    using Seconds = std::chrono::duration<double>;

    Clock::time_point start_ = Clock::now();
    Seconds work_{};
    int frames_ = 0;
};

}  // namespace qp
