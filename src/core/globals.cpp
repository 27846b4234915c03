/*
 * Keeps the chosen speed in the option index and gameSpeed, apart from the frame rate, so that a
 * menu can run at 60 without losing the choice.
 */
#include "core/globals.h"

#include "runtime/host.h"

namespace qp {
namespace {

constexpr int normalFrameRate = 60;

}  // namespace

void setGameSpeed(int index) {
    globals().gameSpeedArrIdx = clamp(index, 0, static_cast<int>(gameSpeedArray.size()) - 1);
    globals().gameSpeed = getGameSpeedRatio();
}

Real getGameSpeedRatio() { return gameSpeedArray[globals().gameSpeedArrIdx]; }

void setGameSpeedToCurrent() {
    setGameSpeed(globals().gameSpeedArrIdx);
    // Index 1 gives 60 * 0.84 = 50.4, made whole for the frame rate.
    setFrameRate(toInt(normalFrameRate * globals().gameSpeed));
}

void resetGameSpeedTemp() { setFrameRate(normalFrameRate); }

void resetGameSpeed() {
    setGameSpeed(Options().gameSpeedArrIdx);
    resetGameSpeedTemp();
}

}  // namespace qp
