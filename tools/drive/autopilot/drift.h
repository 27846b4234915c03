#pragma once

#include "drive/autopilot/hands.h"

namespace qp {
struct oPlayer;
}

namespace qp::drive {

// Walls of water blocks slide at her, each a column of cells with openings. Before the next one reaches her she goes
// to a height at which she can stand in an open cell, or dashes into the dash zone at her height, which carries her
// through. True when it has taken the hands for this frame.
bool meetWall(const oPlayer& pyxa, Hands& hands);

// Nodes drift at her in rows. She jumps to meet one that would pass within a jump above her, or else goes up or down
// to a floor from which she can; in the air she dashes at one about to pass within reach. True when she acts.
bool meetNode(const oPlayer& pyxa, Hands& hands);

}  // namespace qp::drive
