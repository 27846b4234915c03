// The invisible shapes of an enemy's blow.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// A mask that rides on its attacker, frame for frame, and goes when the attack or its own animation ends.
struct AttackBox : class_hazard {
    Ref<class_attackable> attacker;
    bool active = false;
    Real activeFrame;            // an inactive box wakes at this frame
    bool hazardBox = false;      // stays in any state, and loops
    bool staticBox = false;      // loops
    bool ignoreState = false;    // stays in any state
    bool followAttacker = true;  // false: stays put, and outlives its attacker

    void create() override;
    void draw() override;
    void cleanUp() override;
};

// Where the blow hurts.
struct oEnemyHitbox : AttackBox {
    void create() override;
    void step() override;
};

// Where the blow can be parried.
struct oEnemyParryzone : AttackBox {
    Real parryArmor = 50;        // the break damage that it takes
    bool transferDamage = true;  // the parrying hit still does its damage
    Real parryFX_X, parryFX_Y;   // shifts the spark

    void create() override;
    void step() override;
};

// Replaces both of the attacker's boxes, so it comes before the parry zone.
oEnemyHitbox& CreateEnemyHitbox(class_attackable& self, Sprite shape, Real knockback = 10, bool hazardBox = false,
                                Real deflectDamage = 8);
// Replaces the attacker's parry zone.
oEnemyParryzone& CreateEnemyParryZone(class_attackable& self, Sprite shape, bool hazardBox, Real parryArmor,
                                      Real parryFX_X = 0, Real parryFX_Y = 0);
// Removes both.
void clearEnemyHitboxes(class_attackable& self);

// For the draw event of a blow's box, an enemy's or an ally's: hitstop takes its harm away and parks its animation,
// and the end of the hitstop gives both back, on its attacker's frame.
void holdBlowThroughHitstop(class_attackable& box, const Instance* attacker);

}  // namespace qp
