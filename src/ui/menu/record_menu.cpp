/*
 * Reads the stage records once, looks up the one under the cursor, and times its panel.
 */
#include "ui/menu/record_menu.h"

#include "progress/stages.h"

namespace qp {
namespace {

void levelSelectMenuData(RecordMenu& self) {
    for (Room stage : validLevelIDs()) self.levelMenuMap[stage] = doorCheckLevelData(stage);
    self.menuDataInit = true;
}

}  // namespace

void RecordMenu::step() {
    if (!menuDataInit) return levelSelectMenuData(*this);
    oMenuPaged::step();
    advancePanel(*this, recordAtCursor() != nullptr);
}

void RecordMenu::drawRecord() {
    if (const LevelStats* stats = recordAtCursor()) drawLevelStats2(*this, cursorRow().label, *stats);
}

const LevelStats* RecordMenu::recordAtCursor() {
    const auto* exit = cursorRow().as<row::Exit>();
    // The lookup comes first because indexing alone would add an empty record.
    return exit && levelMenuMap.contains(exit->destination) ? &levelMenuMap[exit->destination] : nullptr;
}

void advancePanel(PanelClock& self, bool shown) {
    constexpr int maxFrames = 120, period = 600;
    // Entering takes 60 steps and leaving 30, and a reversal carries on from the current frame.
    self.frames = shown ? min(self.frames + 2, maxFrames) : max(self.frames - 4, 0);
    self.drawFrames = (self.drawFrames + 1) % period;
}

}  // namespace qp
