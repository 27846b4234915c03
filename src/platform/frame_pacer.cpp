/*
 * Keeps a due time that moves on by one period a frame, and sleeps until it.
 */
#include "platform/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace qp {

FramePacer::Clock::time_point FramePacer::schedule(Clock::time_point now, double framesPerSecond) {
    const std::chrono::duration<double> seconds(1 / std::max(framesPerSecond, 1.0));
    const auto period = std::chrono::round<Clock::duration>(seconds);
    due_ += period;
    // At 50 frames a second, being more than 10 ms late starts the beat anew.
    if (now - due_ > period / 2) due_ = now;
    return due_;
}

void FramePacer::wait(double framesPerSecond) {
    std::this_thread::sleep_until(schedule(Clock::now(), framesPerSecond));
}

}  // namespace qp
