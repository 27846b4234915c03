#pragma once

#include "core/active.h"

namespace qp {

// A gimmick that keeps its colours in stopped time, so that she can still plan her way by it.
struct AboveTimeStop : class_active {
    void draw() override;
    void drawScreen() override;
};

}  // namespace qp
