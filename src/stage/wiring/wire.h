#pragma once

#include "core/active.h"

namespace qp {

// An unseen link between the things that it overlaps. It carries power from a source to doors, never to another wire.
// Portals and pads also find their partners through one.
struct oButtonWire : Zone {
    bool active = false;               // powered
    Real activeTimer;                  // it counts as powered for so long
    bool fed = false, wasFed = false;  // by powerWires: since its last step, and before that one

    oButtonWire() { deactiveOverride = true; }
    void step() override;
};

// A contact switch: on while the player touches it, and for a moment after.
struct trig_wire : Zone {
    static constexpr int maxActiveTimer = 5;

    bool active = false;
    int activeTimer = maxActiveTimer;

    void step() override;
};

// Powers every wire that the source overlaps. Call it in each step for as long as the source is on.
void powerWires(const Instance& source);

}  // namespace qp
