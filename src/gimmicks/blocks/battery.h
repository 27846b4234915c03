#pragma once

#include "enemies/attackable.h"

namespace qp {

// Hits charge it. From the moment it is full until it has drained, it powers the wires that it touches.
struct oBattery : class_attackable {
    static constexpr int maxLossDelay = 30;

    Real powerPercent;
    Real powerGainRate = 20;  // for each hit; a break attack fills it
    Real powerLossRate = 1;
    int powerLossDelay = maxLossDelay;
    bool powerMaxed = false;

    oBattery();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
