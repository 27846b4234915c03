// The menus that a portal opens while it holds the player in the air.
#pragma once

#include "ui/menu/record_menu.h"

namespace qp {

// The districts, at the global hub's great portal.
struct oMenuHubSelect : oMenuPaged {
    bool menuForceInvis = false;  // the warp has begun

    void create() override;
    void step() override;
    void drawScreen() override;
    void cleanUp() override;

    // The hub that a row leads to, and the stage that finishes its district. Nothing for "CANCEL".
    static std::optional<std::pair<Room, Room>> districtAt(int row);
};

// The last stages, at the rift in the Origin hub.
struct oMenuOGNSelect : RecordMenu {
    void create() override;
    void step() override;
    void drawScreen() override;
};

}  // namespace qp
