#pragma once

#include "support/fixture.h"

namespace qp {

// A world with no game in it, so that nothing but the test plays sounds, reads keys or writes files.
struct BareWorld : World {
    BareWorld() { global<Console>().echo = false; }

    void run(int frames = 1) {
        while (frames-- > 0) runFrame();
    }
};

}  // namespace qp
