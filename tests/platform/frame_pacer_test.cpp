/*
 * Checks the pacer with made-up times, so nothing really waits.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace qp {
namespace {

using namespace std::chrono_literals;
using Time = FramePacer::Clock::time_point;

TEST(FramePacer, HoldsEveryRateThoughFramesTakeUnevenTime) {
    for (int rate : {30, 50, 60, 75, 90}) {
        FramePacer pacer;
        const Time start = pacer.schedule(Time(1h), rate);
        Time begin = start;
        // One frame in seven takes 14ms, longer than the 11.1ms a frame has at 90, and the quick
        // ones must make up for it.
        for (int frame = 0; frame < rate * 10; ++frame) begin = pacer.schedule(begin + (frame % 7 ? 2ms : 14ms), rate);
        EXPECT_LT(abs(begin - start - 10s), 1ms) << rate;
    }
}

TEST(FramePacer, DoesNotRushAfterAStall) {
    FramePacer pacer;
    const Time afterStall = pacer.schedule(Time(1h), 50) + 3s;
    EXPECT_EQ(pacer.schedule(afterStall, 50), afterStall);
    // At 50 a frame lasts 20ms, now counted from the end of the stall.
    EXPECT_EQ(pacer.schedule(afterStall + 1ms, 50), afterStall + 20ms);
}

}  // namespace
}  // namespace qp
