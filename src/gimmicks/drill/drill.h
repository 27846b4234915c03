// The pieces of the drill that its files share. PlayerGimmick_Drill gives their order.
#pragma once

#include "player/player.h"

namespace qp {

// Any action button drives the drill harder.
inline bool holdsBreakButton(const Player& self) {
    return self.key_jump_hold || self.key_punch_hold || self.key_heavy_hold || self.key_dash;
}

// Inside drillable ground that has opened for her.
bool isInSoftGround(const Player& self);

// One frame in the air, from the one on which she breaks out. `speed` is what she would have drilled at.
void flyDrillJump(Player& self, Real speed);
// One frame underground.
void boreOn(Player& self, Real speed);

}  // namespace qp
