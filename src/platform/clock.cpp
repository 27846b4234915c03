/*
 * Reads the local date, and measures how fast frames are shown and how fast they could be.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>

namespace qp {

Date today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void FrameMeter::count(Clock::duration work, Host& host) {
    ++frames_;
    work_ += work;
    const Seconds elapsed = Clock::now() - start_;
    if (elapsed < Seconds(0.5)) return;
    // 30 frames in 0.5 seconds with 0.1 seconds of work give 60 here and 300 uncapped.
    host.measuredFrameRate = static_cast<int>(std::lround(frames_ / elapsed.count()));
    host.uncappedFrameRate = static_cast<int>(std::lround(frames_ / work_.count()));
    *this = {};
}

}  // namespace qp
