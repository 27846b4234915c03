// From the boot to the main menu.
#pragma once

#include "runtime/instance.h"

namespace qp {

// The maker's card, with which the title room opens.
struct oStartSplash : Instance {
    int delay = 0;
    bool active = false;
    int activeTimer = 60;

    void step() override;
    void drawScreen() override;
};

// Waits for a key on the title screen and on the playtest notice. The controller calls it in every step there.
void startScreens();
// Whether a key, a button of any gamepad or a finger went down in this frame.
bool anythingPressed();

}  // namespace qp
