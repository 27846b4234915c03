// The middle of a hit: parry, break and ice. Only the hit reactions use it.
#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oPlayer;

// One hit by the player, whose numbers change as it passes through the target's defences.
struct IncomingHit {
    oPlayer& attacker;
    Real KBX, KBY;
    Real damage, breakDamage;
    bool stuns = false;  // this very hit stunned or froze the target

    void scaleKnockback(Real factor) {
        KBX *= factor;
        KBY *= factor;
    }
    Real direction() const { return directionOf(KBX, KBY); }
};

// Parries the target's attack if the hit can, fills its meter, and stuns it if that is full.
void parryAndBreak(class_attackable& self, IncomingHit& hit);
// A hit on ice is stronger, and may shatter it.
void hitIce(class_attackable& self, IncomingHit& hit);

}  // namespace qp
