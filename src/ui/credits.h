// The credits are a stage: their lines fly in from the right, to be knocked out.
#pragma once

#include "runtime/runtime.h"
#include "runtime/table.h"

namespace qp {

// Reads data/Credits.csv and releases it line by line, a section at a time. At its end it arms the room's goal.
struct oCreditsGenerator : Instance {
    static constexpr int maxCooldown = 19;

    Table creditsGrid;
    int curLine = 1;              // the next row to read; row 0 is a heading
    std::string curLineText;      // read, and waiting for its turn
    bool sectionStarting = true;  // that text is a heading
    bool sectionEnding = false;   // the screen must clear before the next section
    bool creditsOver = false;

    int cooldown = 150, endDelay = 120;
    std::array<int, 2> idxList{-1, -1};  // the last two lanes used

    void create() override;
    void step() override;

    // Keeps the next line back for at least the usual gap.
    void holdBack() { cooldown = max(cooldown, maxCooldown); }
};

}  // namespace qp
