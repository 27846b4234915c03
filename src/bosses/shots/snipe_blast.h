#pragma once

#include "enemies/attackable.h"

namespace qp {

// The short blast where a sniper's aim comes down.
struct oZiduzivSnipeBlast : class_hazard {
    oZiduzivSnipeBlast();
    void create() override;
    void step() override;
};

}  // namespace qp
