#pragma once

#include "runtime/runtime.h"

namespace qp {

// A rippling backdrop that fills the view while a rival fights in earnest. Fights and scenes switch it on.
struct Distorter : Instance {
    bool active = false;
    int shaderFrames = 0;

    void draw() override;
};

// Keeps its size on the screen. Story mode only.
struct oBGDistorter : Distorter {
    void create() override;
    void step() override;
};

// Keeps its size in the room, and gives way to the other.
struct oForteBGDistorter : Distorter {
    void create() override;
    void step() override;
};

}  // namespace qp
