#pragma once

#include "enemies/attackable.h"

namespace qp {

// A toll barrier: hit it while carrying its price, and it takes the nodes and opens.
struct oNodeGate : class_attackable {
    int cost = 50;
    Real playerNode;  // what she carried when it last looked
    int payingDelay = 20;
    bool paying = false, paid = false;

    oNodeGate();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
