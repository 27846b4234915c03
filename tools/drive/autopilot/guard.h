#pragma once

#include <vector>

#include "drive/autopilot/hands.h"
#include "runtime/ref.h"

namespace qp {
struct oPlayer;
}

namespace qp::drive {

// Keeps her out of harm as a player would, by what there is to see: the blows, shots and beams that are about to
// land on her. With a dash left she dashes through them, which stops time, and then counters the attacker or gets
// clear; without one she jumps or backs away. It knows nothing of who attacks, so it serves every enemy and boss alike.
class Guard {
public:
    // Called every frame, so that it can tell where things are going. `way` is the side she is bound for, or 0. True
    // when it has taken the hands for this frame.
    bool protect(const oPlayer& pyxa, int way, Hands& hands);

private:
    struct Sighting {
        Handle hazard;
        Real x, y;
    };
    std::vector<Sighting> seen_;  // last frame's
};

}  // namespace qp::drive
