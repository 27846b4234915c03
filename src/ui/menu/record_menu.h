#pragma once

#include <map>

#include "ui/menu/menu.h"

namespace qp {

// A menu of places to go, which shows the record of the stage under the cursor.
struct RecordMenu : oMenuPaged {
    std::map<Room, LevelStats> levelMenuMap;
    bool menuDataInit = false;

    // Its first step goes on reading the records.
    void step() override;
    void drawRecord();

private:
    const LevelStats* recordAtCursor();
};

// Runs a panel's entrance forward while it is shown, and back while it is not.
void advancePanel(PanelClock& self, bool shown);

}  // namespace qp
