// Being shot out of something. The flights share the `cannon...` fields of her record.
#pragma once

#include "player/player.h"

namespace qp {

// Slows down, and strikes what it passes.
void PlayerGimmick_CannonShot(Player& self);
// Keeps its speed, and breaks what it passes.
void PlayerGimmick_RailCannonShot(Player& self);
// The same out of a giga spring, faster and for less long.
void PlayerGimmick_GigaBounce(Player& self);

struct Flight {
    Real dirX, dirY;
    Real speed;
    Real frames;  // at 0 only a wall or the ground ends it
    Real decay = 1;
};

// Sends her off on one of the above. False while she is inside a portal.
bool startFlight(Player& self, Script<Player> gimmick, const Flight& flight);
// Wraps her in a streak of light that plays so many times, as `cannonShotFX`.
void giveShotAura(Player& self, Real loops);

}  // namespace qp
