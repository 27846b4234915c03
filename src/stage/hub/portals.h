// The ways from hub to hub.
#pragma once

#include "core/active.h"
#include "core/rooms.h"

namespace qp {

// A platform that the player stands on and uses with Up.
struct HubPortal : class_active {
    bool active = false;
    Real activeTimer;
    int palette = 0;         // 0 Central, 1 Hexane, 2 Phospha, 3 Nitra, 4 Tritium, 5 Origin Seed
    bool drawArrow = false;  // she could use it now

    HubPortal() { deactiveOverride = true; }
    void draw() override;
};

// A warp pad. If its destination is its own room, it leads to the other pad on its wire.
struct oGHPortal : HubPortal {
    std::optional<Room> destination = Room::globalH;  // none once it has found its partner
    Ref<oGHPortal> nextPad;

    oGHPortal();
    void create() override;
    void step() override;
};

// The portal of the global hub, which lifts her up and offers the districts.
struct oGHPortalBig : HubPortal {
    Real endDelay;  // her way back down

    oGHPortalBig();
    void step() override;
};

// The rift in the Origin hub, which takes her at a touch and offers the last stages.
struct oOGNPortal : class_active {
    bool active = false;
    Real activeTimer;

    oOGNPortal();
    void step() override;
};

// An older pad, which must be charged by holding Up.
struct oGHPortalOLD : class_active {
    Room destination = Room::globalH;
    int holdTime = 0;
    std::optional<int> warpTimer;

    oGHPortalOLD();
    void step() override;
};

}  // namespace qp
