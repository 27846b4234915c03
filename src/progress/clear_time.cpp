/*
 * Splits a time in microseconds into the parts shown on screen, and reads the level timer.
 */
#include "progress/clear_time.h"

#include "runtime/runtime.h"
#include "ui/hud/level_timer.h"

namespace qp {

// Only the minutes are capped: 6,001,000,000 gives 99, 1 and 0.
ClearTime::ClearTime(Real microseconds)
    : minutes(toInt(min(floor(microseconds / 60'000'000), 99))),
      seconds(toInt(floor(microseconds / 1'000'000) % 60)),
      hundredths(toInt(floor(microseconds / 10'000) % 100)) {}

std::string ClearTime::text(char point) const {
    return fmt::format("{}:{:02}{}{:02}", minutes, seconds, point, hundredths);
}

Real levelTime() {
    const oLevelTimer* timer = first<oLevelTimer>();
    return timer ? timer->shownTime() : 0;
}

}  // namespace qp
