#pragma once

#include "enemies/attackable.h"

namespace qp {

// Only a blast, the hyper form or the ultimate breaks it. It then explodes itself, so a wall goes block by block.
struct oStrongBlock : class_attackable {
    oStrongBlock();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
