/*
 * Shared habits for enemies, written straight into the fields of whatever object is passed in. No
 * state is kept here, so the per-step helpers must be called again on each step for gravity and
 * flip to follow the state.
 */
#include "roster/habits.h"

#include "art/enemies/impacts.h"
#include "art/fx/common.h"
#include "enemies/enemy.h"

namespace qp {

void makeAirborne(class_attackable& self) {
    setGravity(self, 0);
    self.walkSpeed = 0;
    self.moveScript = {};
}

void fallWhenStruck(class_attackable& self) {
    if (self.state == ENEMY_STATE_FREE) setGravity(self, 0);
    if (self.state == ENEMY_STATE_HIT) setGravity(self, 1);
}

// Expects a rotation from 0 up to 360: 180 gives a scaleY of -1, while 270 already gives 1 again.
void keepUpright(Instance& self) { self.scaleY = self.rotation >= 90 && self.rotation < 270 ? -1 : 1; }

void armBody(class_attackable& self, Sprite shape, Real parryArmor, Real deflectDamage) {
    armBlow(self, {.hitMask = shape,
                   .deflectDamage = deflectDamage,
                   .parryMask = shape,
                   .parryArmor = parryArmor,
                   .hazardBox = true});
}

void stampDust(const class_attackable& self, Real reach) {
    for (const int side : {-1, 1}) {
        createEffect(self.x + side * reach, self.box().bottom, self.depth + 1, sDust, {.scaleX = -side});
    }
}

void showUpwardLaunch(const Instance& self, Real height) {
    for (const Sprite effect : {sSpeedPuff, sSpeedRing}) {
        createEffect(self.x, self.y - height, self.depth - 10, effect, {.rotation = 90});
    }
}

}  // namespace qp
