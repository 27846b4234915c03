// The panels that slide in at the right of the screen to show a record. All draw in screen space.
#pragma once

#include "core/game_system.h"
#include "progress/rank.h"

namespace qp {

// Whoever draws a panel derives from this. Lowering `frames` plays the entrance backwards.
struct PanelClock {
    int frames = 0;      // how far the entrance has come
    int drawFrames = 0;  // runs freely, for the edge and the shards
};

// A stage's record in words, with placeholders where there is none.
struct LevelStats {
    struct Row {
        std::string label, value, letter;
        bool shard = false;
    };

    PerCategory<Row> rows;
    std::string lvlRank, lvlRankPercent;
    bool hasRecord = false;  // which unlocks its door
    bool lvlClear = false;
};

// What a door or a level select shows of a stage.
LevelStats doorCheckLevelData(Room destination);

// The panel of a hub door and of a level select.
void drawLevelStats2(const PanelClock& self, std::string_view lvlTitle, const LevelStats& stats);

// These advance `frames` themselves. The first shows the quick stats last read.
void drawFileSelectStats(PanelClock& self);
// In place of the quick stats of a slot whose file is damaged, or which the game may not read.
void drawDamagedSlotPanel(PanelClock& self, bool unreadable);
// Outside the mode select it is the end of a run, and shows the current mode.
void drawModeSelectStats(PanelClock& self, GameMode modeID);

}  // namespace qp
