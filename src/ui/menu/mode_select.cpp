#include "core/core.h"
#include "progress/modes.h"
#include "ui/menu/layouts.h"
#include "ui/menu/record_menu.h"

namespace qp {
namespace {

// In the order of their rows, which follow "RETURN".
constexpr GameMode offeredModes[] = {GAME_MODE_STAGE_RUSH, GAME_MODE_STAGE_RUSH_PURE, GAME_MODE_BOSS_RUSH,
                                     GAME_MODE_BOSS_RUSH_PURE};

MenuPage menuModes() {
    MenuPage rows{{"RETURN", row::Exit{game().currentWorld}}};
    for (GameMode mode : offeredModes) {
        rows.push_back({std::string(getModeName(mode)), row::Action{[mode] { queueGameMode(mode); }}});
    }
    return rows;
}

// The rush modes and their records. Coming here ends any run.
struct oMenuModeSelect : oMenuPaged {
    void create() override {
        oMenuPaged::create();
        openOn(MENU_PAGE_MODES, menuModes(), 1);
        menuPages[MENU_PAGE_MODE_CONFIRM] = {backTo(MENU_PAGE_MODES), {"START GAME MODE", row::Action{setGameMode2}}};
        setGameMode(GAME_MODE_STORY);
    }

    void step() override {
        oMenuPaged::step();
        advancePanel(*this, modeID().has_value());
    }

    void drawScreen() override {
        drawMenuDevLevel(*this);
        if (modeID()) drawModeSelectStats(*this, *modeID());
    }

    // The mode whose record shows.
    std::optional<GameMode> modeID() const {
        if (page == MENU_PAGE_MODE_CONFIRM) return getQueuedGameMode();
        return cursor() > 0 ? std::optional(offeredModes[cursor() - 1]) : std::nullopt;
    }
};
REGISTER_KIND(oMenuModeSelect);

}  // namespace
}  // namespace qp
