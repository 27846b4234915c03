#pragma once

#include "core/active.h"

namespace qp {

struct oTextSign;

// A signboard that types its hint above itself while the player is near.
struct oToolTip : class_active {
    std::string txt;
    Real range = 160;
    bool focused = false;  // the camera looks at the hint

    bool active = false;
    int deactiveTimer = 0;  // the hint lingers, so that pacing at the edge of the range does not restart it
    Ref<oTextSign> signText;

    oToolTip();
    void step() override;
    void cleanUp() override;
};

}  // namespace qp
