#pragma once

#include <chrono>

namespace qp {

// Spaces frames evenly at any rate, whatever the monitor's.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame is to begin. A small delay is made up for by the frames that follow, so the
    // rate holds; after a stall the beat starts anew, so play never rushes to catch up.
    Clock::time_point schedule(Clock::time_point now, double framesPerSecond);
    // Sleeps until then.
    void wait(double framesPerSecond);

private:
    Clock::time_point due_;
};

}  // namespace qp
