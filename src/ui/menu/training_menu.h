#pragma once

#include "ui/menu/menu.h"

namespace qp {

// The training room's pause: what to practise on, and how. The room runs on behind it, held by the hitstop.
struct oMenuTraining : oMenuPaged {
    void create() override;
    void step() override;
    void drawScreen() override;
    void cleanUp() override;
};

}  // namespace qp
