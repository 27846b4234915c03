#pragma once

#include "enemies/attackable.h"

namespace qp {

// Opens while a wire that it overlaps is powered. One very heavy blow breaks it down.
struct oDButtonDoor : class_attackable {
    bool active = false;       // open or opening
    bool defaultOpen = false;  // power shuts it instead
    bool ignoreArena = false;  // otherwise it ignores its wires while its arena is active

    oDButtonDoor();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
